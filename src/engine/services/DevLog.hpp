#pragma once
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The developer log: information and error lines to standard error and game.log in the data
// folder, which is cut at 1 MB (one older file kept, game.log.1). Never shown to the player.
class DevLog {
 public:
  enum class Level { Info, Error };
  struct Line {
    Level level;
    std::string text;
  };

  static void info(std::string_view text);
  static void error(std::string_view text);

  // The most recent lines kept in memory, for tests and the driver; older ones are in the file.
  static constexpr size_t kKept = 500;

  // Opens game.log in folder (appending); without one, lines go to standard error only.
  static void openFile(const std::filesystem::path& folder);
  static void closeFile();
  static void setEcho(bool toStderr);
  // The last kKept lines written in this process (or since clear).
  static const std::deque<Line>& lines();
  static void clear();
  static std::string format(const Line& line);
};

}  // namespace engine
