/*
 * Turns coin counts into short text for the player, with the sign put in front of an unsigned
 * magnitude.
 */
#include "game/look/Amounts.hpp"

#include <cstdint>
#include <cstdio>

namespace game {

std::string signedAmount(int64_t n) {
  if (n == 0) return "0";
  // Through the unsigned magnitude, so the most negative value has one too.
  uint64_t magnitude = n < 0 ? 0 - uint64_t(n) : uint64_t(n);
  return (n < 0 ? "\u2212" : "+") + std::to_string(magnitude);
}

std::string compactAmount(int64_t coins) {
  // INT64_MIN has no positive counterpart, so INT64_MAX stands in for it; one coin doesn't show at
  // this precision.
  if (coins < 0) return "\u2212" + compactAmount(coins == INT64_MIN ? INT64_MAX : -coins);
  char text[32];
  // 9999 is written in full, 12345 becomes "12.3k".
  if (coins < 10000)
    std::snprintf(text, sizeof text, "%lld", static_cast<long long>(coins));
  else if (coins < 10'000'000)
    std::snprintf(text, sizeof text, "%.1fk", double(coins) / 1e3);
  else
    std::snprintf(text, sizeof text, "%.1fM", double(coins) / 1e6);
  return text;
}

}  // namespace game
