#include "game/look/Amounts.hpp"

namespace game {

std::string signedAmount(int64_t n) {
  if (n == 0) return "0";
  // Through the unsigned magnitude, so the most negative value has one too.
  uint64_t magnitude = n < 0 ? 0 - uint64_t(n) : uint64_t(n);
  return (n < 0 ? "\u2212" : "+") + std::to_string(magnitude);
}

}  // namespace game
