#include "game/multiplayerscene/MP_StaticVar.hpp"

namespace game {

const std::array<engine::Color, 5>& MP_StaticVar::playerBackgroundColor() {
  // Nearly opaque, so the seats stay apart for colour-blind eyes too (CIEDE2000 of 20 or more
  // under the Machado simulations); the labels on them are outlined.
  constexpr float alpha = 0.9f;
  static const std::array<engine::Color, 5> colors = {{
      {39 / 255.0f, 23 / 255.0f, 130 / 255.0f, alpha},
      {136 / 255.0f, 112 / 255.0f, 255 / 255.0f, alpha},
      {238 / 255.0f, 104 / 255.0f, 13 / 255.0f, alpha},
      {141 / 255.0f, 216 / 255.0f, 201 / 255.0f, alpha},
      {114 / 255.0f, 5 / 255.0f, 0 / 255.0f, alpha},
  }};
  return colors;
}

void MP_StaticVar::resetStaticVariableOnStart() {
  canBet() = true;
  counterPlayersInFinalPosition() = 0;
  totalAmountWonByPlayers() = 0;
}

}  // namespace game
