#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<std::string> dataDir;
  std::optional<uint64_t> seed;
  std::optional<std::string> script;        // a file, or "-" for standard input
  std::optional<std::string> scene;         // the scene to open instead of the start scene
  std::optional<std::pair<int, int>> size;  // window or headless screen size in pixels
  bool fullscreen = false;
  bool debug = false;              // developer overlays
  std::optional<std::string> now;  // headless: the local time the clock starts at
  double adsDelay = 0.5;           // seconds the local ad network takes to answer
  double adsFill = 1.0;            // share of ad requests it fills
};

// Parses the command line; on a mistake returns nothing and sets error.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usage();

}  // namespace app
