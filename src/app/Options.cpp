#include "app/Options.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace app {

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

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* what) -> const std::string* {
      if (i + 1 >= args.size()) {
        error = a + " needs " + what;
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--ads-delay" || a == "--ads-fill") {
      auto v = value("a number");
      if (!v) return std::nullopt;
      char* end = nullptr;
      double d = std::strtod(v->c_str(), &end);
      bool fill = a == "--ads-fill";
      if (v->empty() || *end != '\0' || !std::isfinite(d) || d < 0 || (fill && d > 1) ||
          (!fill && d > 3600)) {
        error = a + (fill ? " needs a number from 0 to 1" : " needs a number of seconds from 0 to 3600");
        return std::nullopt;
      }
      (fill ? o.adsFill : o.adsDelay) = d;
    } else if (a == "--now") {
      auto v = value("a local date and time");
      if (!v) return std::nullopt;
      o.now = *v;
    } else if (a == "--debug") {
      o.debug = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--size") {
      if (i + 2 >= args.size()) {
        error = "--size needs a width and a height";
        return std::nullopt;
      }
      int w = 0, h = 0;
      const std::string &ws = args[i + 1], &hs = args[i + 2];
      auto [e1, c1] = std::from_chars(ws.data(), ws.data() + ws.size(), w);
      auto [e2, c2] = std::from_chars(hs.data(), hs.data() + hs.size(), h);
      if (c1 != std::errc() || c2 != std::errc() || e1 != ws.data() + ws.size() ||
          e2 != hs.data() + hs.size() || w < 64 || h < 64 || w > 8192 || h > 8192) {
        error = "--size needs two whole numbers from 64 to 8192";
        return std::nullopt;
      }
      o.size = std::make_pair(w, h);
      i += 2;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--data-dir") {
      auto v = value("a folder");
      if (!v) return std::nullopt;
      if (v->empty()) {  // would be the working folder, unasked
        error = "--data-dir needs a folder, not an empty name";
        return std::nullopt;
      }
      o.dataDir = *v;
    } else if (a == "--scene") {
      auto v = value("a scene name");
      if (!v) return std::nullopt;
      o.scene = *v;
    } else if (a == "--script") {
      auto v = value("a file or -");
      if (!v) return std::nullopt;
      std::error_code ec;
      if (*v != "-" && !std::filesystem::is_regular_file(*v, ec) && !std::filesystem::is_fifo(*v, ec)) {
        error = "--script needs a file to read or -, and '" + *v + "' " +
                (std::filesystem::is_directory(*v, ec) ? "is a folder" : "is not a file");
        return std::nullopt;
      }
      o.script = *v;
    } else if (a == "--seed") {
      auto v = value("a number");
      if (!v) return std::nullopt;
      uint64_t n = 0;
      auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
      if (ec != std::errc() || end != v->data() + v->size()) {
        error = "--seed needs a whole number, not '" + *v + "'";
        return std::nullopt;
      }
      o.seed = n;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  if (o.script && !o.headless) o.headless = true;  // a script always drives a headless game
  return o;
}

}  // namespace app
