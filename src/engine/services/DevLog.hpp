#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The developer log: information and error lines to standard error and game.log in the data
// folder. Never shown to the player.
class DevLog {
 public:
  enum class Level { Info, Error };
  struct Line {
    Level level;
    std::string text;
  };

  static void info(std::string_view text);
  static void error(std::string_view text);

  // Opens game.log in folder (appending); without one, lines go to standard error only.
  static void openFile(const std::filesystem::path& folder);
  static void closeFile();
  static void setEcho(bool toStderr);
  // Every line written in this process (or since clear), for tests and the driver.
  static const std::vector<Line>& lines();
  static void clear();
  static std::string format(const Line& line);
};

}  // namespace engine
