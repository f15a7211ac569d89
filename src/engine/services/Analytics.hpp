#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Analytics events: an event name and exactly one parameter, whose value is text or a 64-bit
// integer. One JSON line per event in analytics.jsonl; the record is kept in memory too.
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

  static void openFile(const std::filesystem::path& folder);
  static void closeFile();
  static const std::vector<Event>& events();
  static void clear();
  // "name/parameter=value", the form the driver prints.
  static std::string describe(const Event& e);
  static std::string toJson(const Event& e, std::string_view time);
};

std::string jsonQuote(std::string_view text);

}  // namespace engine
