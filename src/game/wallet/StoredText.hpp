#pragma once
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

// The pieces of the game's own stored texts (a table's history, a turn's journal): numbers,
// comma-separated lists of them, and fields split by one separator. A list that is empty is
// written as `empty`.
namespace game::storedText {

template <class T>
void appendList(std::string& out, const T& values, std::string_view empty) {
  if (values.empty()) out += empty;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(values[i]);
  }
}

template <class T>
bool number(std::string_view s, T& v) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size();
}

template <class T>
bool parseList(std::string_view s, std::vector<T>& out, std::string_view empty) {
  out.clear();
  if (s == empty) return true;
  while (true) {
    size_t comma = s.find(',');
    T v{};
    if (!number(s.substr(0, comma), v)) return false;
    out.push_back(v);
    if (comma == std::string_view::npos) return true;
    s.remove_prefix(comma + 1);
  }
}

inline std::vector<std::string_view> fields(std::string_view line, char separator) {
  std::vector<std::string_view> f;
  size_t start = 0;
  while (start <= line.size()) {
    size_t end = line.find(separator, start);
    if (end == std::string_view::npos) end = line.size();
    f.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return f;
}

}  // namespace game::storedText
