#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Analytics events: an event name and exactly one parameter, whose value is text or a 64-bit
// integer. One JSON line per event in analytics.jsonl, cut at 1 MB (one older file kept,
// analytics.jsonl.1); the most recent events are kept in memory too.
class Analytics {
 public:
  using Value = std::variant<std::string, int64_t>;
  struct Event {
    std::string name;
    std::string parameter;
    Value value;
    friend bool operator==(const Event&, const Event&) = default;
  };

  static void logEvent(std::string_view name, std::string_view parameter, std::string_view value);
  static void logEvent(std::string_view name, std::string_view parameter, int64_t value);

  static constexpr size_t kKept = 500;

  static void openFile(const std::filesystem::path& folder);
  static void closeFile();
  // The last kKept events (since clear).
  static const std::deque<Event>& events();
  static void clear();
  // "name/parameter=value", the form the driver prints.
  static std::string describe(const Event& e);
  static std::string toJson(const Event& e, std::string_view time);
};

std::string jsonQuote(std::string_view text);

}  // namespace engine
