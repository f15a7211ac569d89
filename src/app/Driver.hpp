#pragma once
#include <iosfwd>
#include <string>

namespace app {

// Runs driver commands, one a line, against the headless game; prints one line per printing
// command to out. Returns the process exit code: 0, or 1 after the first error (on err).
int runScript(std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace app
