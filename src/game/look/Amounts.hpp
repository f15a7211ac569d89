#pragma once
#include <cstdint>
#include <string>

#include "engine/base/Math.hpp"

namespace game {

// A change of coins as the player reads it: "+40", "−120" with a true minus sign (a hyphen reads
// short beside the plus), "0".
std::string signedAmount(int64_t n);

// Short enough for a stake beside its face, or a chart's scale: 950, 12.3k, 4.5M; below zero
// with a true minus sign.
std::string compactAmount(int64_t coins);

// Coins gained and lost, on dark backings, always with their sign. Mint and coral: apart for
// red-green colour-blind eyes too (CIEDE2000 of 20 or more under the Machado simulations).
inline constexpr engine::Color kGainColor{156 / 255.0f, 1, 216 / 255.0f, 1};
inline constexpr engine::Color kLossColor{1, 107 / 255.0f, 94 / 255.0f, 1};

}  // namespace game
