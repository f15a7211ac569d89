#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Math.hpp"

namespace game {

// A change of coins as the player reads it: "+40", "−120" with a true minus sign (a hyphen reads
// short beside the plus), "0".
std::string signedAmount(int64_t n);

// Coins gained and lost, on dark backings.
inline constexpr engine::Color kGainColor{0.45f, 1, 0.5f, 1};
inline constexpr engine::Color kLossColor{1, 0.5f, 0.45f, 1};

}  // namespace game
