#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Opening an address in the system's browser or store. Headless runs only log it.
class Links {
 public:
  static void open(std::string_view url);
  static const std::vector<std::string>& opened();
  static void clear();
};

// The display's sleep timeout. -1 keeps the screen awake.
class Display {
 public:
  static constexpr int kNeverSleep = -1;
  static void setSleepTimeout(int timeout);
  static int sleepTimeout();
};

struct AppInfo {
  static const char* version();
};

// Whether the game runs in a window (SDL video up) or headless.
struct Platform {
  static bool windowed();
  static void setWindowed(bool windowed);
  // Whether the player taps a touch screen: the host's answer in a window, no when headless,
  // unless told (tests, the driver).
  static bool touchScreen();
  static void setTouchScreen(std::optional<bool> touch);
  // The user data folder: --data-dir, or SDL's preference path for the game.
  static const std::filesystem::path& dataFolder();
  static void setDataFolder(std::filesystem::path folder);
  static std::filesystem::path defaultDataFolder();
};

}  // namespace engine
