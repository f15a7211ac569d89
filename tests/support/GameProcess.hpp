#pragma once
#include <string>

namespace testing_support {

// Starts the real game headless on the data folder, feeds it script on its standard input, reads
// its output until a line starting with marker has come (the game then waits for more input, its
// clock standing still), and sends it signal (SIGKILL to kill it, SIGTERM to ask it to quit).
// Returns that line; after SIGTERM it waits for the game to end.
std::string runUntilThenSignal(const std::string& data, const std::string& script, const std::string& marker,
                               int signal);

// Runs the game headless on the data folder with the script, to its end; returns its output.
std::string runGame(const std::string& data, const std::string& script);

}  // namespace testing_support
