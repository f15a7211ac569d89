#pragma once
#include <cstddef>
#include <string_view>

namespace engine::utf8 {

// Texts are UTF-8 throughout; these step and count by characters (code points), never cutting one
// in half. A stray continuation byte counts with the character before it.
inline bool continuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
inline size_t nextBoundary(std::string_view s, size_t i) {
  if (i >= s.size()) return s.size();
  ++i;
  while (i < s.size() && continuation(s[i]))
    ++i;
  return i;
}
inline size_t previousBoundary(std::string_view s, size_t i) {
  if (i == 0) return 0;
  --i;
  while (i > 0 && continuation(s[i]))
    --i;
  return i;
}
inline size_t length(std::string_view s) {
  size_t n = 0;
  for (char c : s)
    n += !continuation(c);
  return n;
}
// The first `characters` characters of s, whole.
inline std::string_view prefix(std::string_view s, size_t characters) {
  size_t end = 0;
  for (; characters > 0 && end < s.size(); --characters)
    end = nextBoundary(s, end);
  return s.substr(0, end);
}

}  // namespace engine::utf8
