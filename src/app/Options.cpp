/*
 * Turns the command line into an Options value. One Reader walks the arguments from left to right;
 * each option name is dispatched to a function that takes its values from the same Reader and
 * checks them before storing. The first mistake leaves its reason in the caller's string and ends
 * the parse with no result. An option given twice keeps its last value, and --help does not stop
 * the parse, so a mistake after it still fails.
 */
#include "app/Options.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace app {

// The defaults are written out by hand: those for the ads must match the initialisers in Options,
// and a new option needs a line here as well as in readOption.
std::string usage() {
  return "Usage: sixdice [options]\n"
         "  --help               show this help and exit\n"
         "  --version            print the version and exit\n"
         "  --data-dir DIR       keep settings and logs in DIR (default: the user data folder)\n"
         "  --seed N             seed the random generators, for repeatable runs\n"
         "  --scene NAME         open the scene NAME instead of the main menu\n"
         "  --size W H           window (or headless screen) size in pixels (default 540 960)\n"
         "  --fullscreen         fill the screen\n"
         "  --debug              show the developer overlays\n"
         "  --now \"TIME\"         headless: the local clock starts at TIME (as 'print now' shows it)\n"
         "  --ads-delay SECONDS  how long the local ad network takes to load an ad (default 0.5)\n"
         "  --ads-fill 0..1      the share of ad requests it fills (default 1)\n"
         "  --headless           run without a window, on a fixed 1/60 s clock\n"
         "  --script FILE        with --headless: run driver commands from FILE ('-': standard input)\n";
}

namespace {

// The arguments, read one option at a time; a mistake leaves its reason in error.
class Reader {
 public:
  // Keeps references only: both the arguments and the error string must outlive the Reader.
  Reader(const std::vector<std::string>& args, std::string& error) : args_(args), error_(error) {}
  bool more() const { return at_ < args_.size(); }
  // No bounds check: call it only after more() has returned true.
  const std::string& take() { return args_[at_++]; }
  // The option's value, or null with the reason.
  const std::string* value(const std::string& option, const char* what) {
    // Whatever comes next is the value, even if it looks like an option: "--scene --debug" asks
    // for a scene called "--debug".
    if (at_ < args_.size()) return &args_[at_++];
    fail(option + " needs " + what);
    return nullptr;
  }
  // Always false, so a caller can record the reason and return failure in one statement.
  bool fail(std::string why) {
    error_ = std::move(why);
    return false;
  }

 private:
  const std::vector<std::string>& args_;
  std::string& error_;
  size_t at_ = 0;
};

// On "12x" it returns false but has already put 12 in out, so callers use out only after true.
template <class Number>
bool whole(const std::string& text, Number& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool readAdsNumber(Reader& r, const std::string& option, Options& o) {
  auto v = r.value(option, "a number");
  if (!v) return false;
  char* end = nullptr;
  double d = std::strtod(v->c_str(), &end);
  bool fill = option == "--ads-fill";
  // strtod accepts empty text, "inf" and "nan" without complaint, hence the separate tests. Both
  // ends of each range are allowed.
  if (v->empty() || *end != '\0' || !std::isfinite(d) || d < 0 || (fill && d > 1) || (!fill && d > 3600))
    return r.fail(option +
                  (fill ? " needs a number from 0 to 1" : " needs a number of seconds from 0 to 3600"));
  (fill ? o.adsFill : o.adsDelay) = d;
  return true;
}

bool readSize(Reader& r, Options& o) {
  auto ws = r.value("--size", "a width and a height");
  // The height is read only if there was a width, and the size is stored only once both are valid.
  auto hs = ws ? r.value("--size", "a width and a height") : nullptr;
  if (!ws || !hs) return false;
  int w = 0, h = 0;
  if (!whole(*ws, w) || !whole(*hs, h) || w < 64 || h < 64 || w > 8192 || h > 8192)
    return r.fail("--size needs two whole numbers from 64 to 8192");
  o.size = std::make_pair(w, h);
  return true;
}

bool readDataDir(Reader& r, Options& o) {
  auto v = r.value("--data-dir", "a folder");
  if (!v) return false;
  if (v->empty())
    return r.fail("--data-dir needs a folder, not an empty name");  // the working folder, unasked
  o.dataDir = *v;
  return true;
}

bool readScript(Reader& r, Options& o) {
  auto v = r.value("--script", "a file or -");
  if (!v) return false;
  std::error_code ec;
  // The error_code forms do not throw, so a path that does not exist simply fails both tests.
  // Named pipes are let through, since they can be read like a file.
  if (*v != "-" && !std::filesystem::is_regular_file(*v, ec) && !std::filesystem::is_fifo(*v, ec))
    return r.fail("--script needs a file to read or -, and '" + *v + "' " +
                  (std::filesystem::is_directory(*v, ec) ? "is a folder" : "is not a file"));
  o.script = *v;
  return true;
}

bool readSeed(Reader& r, Options& o) {
  auto v = r.value("--seed", "a number");
  if (!v) return false;
  uint64_t n = 0;
  // Read as unsigned 64-bit, so "-1" and anything above 18446744073709551615 are refused.
  if (!whole(*v, n)) return r.fail("--seed needs a whole number, not '" + *v + "'");
  o.seed = n;
  return true;
}

// Takes any text, even empty, without judging it; on a missing value, into is left as it was.
bool readText(Reader& r, const std::string& option, const char* what, std::optional<std::string>& into) {
  auto v = r.value(option, what);
  if (v) into = *v;
  return v != nullptr;
}

// One option and its values.
bool readOption(Reader& r, Options& o) {
  const std::string& a = r.take();
  // The assignment's own value, true, doubles as the success result; the flags below do the same.
  if (a == "--help" || a == "-h") return o.help = true;
  if (a == "--version") return o.version = true;
  if (a == "--debug") return o.debug = true;
  if (a == "--fullscreen") return o.fullscreen = true;
  if (a == "--headless") return o.headless = true;
  if (a == "--ads-delay" || a == "--ads-fill") return readAdsNumber(r, a, o);
  if (a == "--now") return readText(r, a, "a local date and time", o.now);
  if (a == "--scene") return readText(r, a, "a scene name", o.scene);
  if (a == "--size") return readSize(r, o);
  if (a == "--data-dir") return readDataDir(r, o);
  if (a == "--script") return readScript(r, o);
  if (a == "--seed") return readSeed(r, o);
  return r.fail("unknown option '" + a + "'");
}

}  // namespace

// The error string is written only on failure, so look at it only when nothing is returned.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  Reader r(args, error);
  while (r.more())
    if (!readOption(r, o)) return std::nullopt;
  if (o.script && !o.headless) o.headless = true;  // a script always drives a headless game
  return o;
}

}  // namespace app
