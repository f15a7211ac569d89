#pragma once
#include "engine/base/Math.hpp"

namespace game {

// The game's colours for buttons and labels.
inline constexpr engine::Color kGold{1, 0.84f, 0.25f, 1};
inline constexpr engine::Color kInk{0.16f, 0.09f, 0.02f, 1};
// A button that clears or undoes: a colour of its own, never a grey that reads as switched off.
inline constexpr engine::Color kResetBlue{0.55f, 0.8f, 1, 1};
// Body text on dark cards.
inline constexpr engine::Color kPaper{0.92f, 0.93f, 0.9f, 1};

}  // namespace game
