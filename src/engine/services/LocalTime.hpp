#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The local clock and calendar. Times are seconds since the epoch. Texts are the user's locale's
// date then time with seconds, the year in four digits ("12/23/2026 14:05:09" in the C locale).
// A headless run can start the clock at a given time; it then advances with the game's frames.
class LocalTime {
 public:
  static double now();
  // From now on the clock reads `at` plus the game time since this call.
  static void startAt(double at);
  static void useSystemClock();
  static std::string format(double t);
  static std::optional<double> parse(std::string_view text);
};

}  // namespace engine
