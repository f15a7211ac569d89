#include "game/multiplayerscene/MP_StaticVar.hpp"

namespace game {

const std::array<engine::Color, 5>& MP_StaticVar::playerBackgroundColor() {
  constexpr float alpha = 100.0f / 255;
  static const std::array<engine::Color, 5> colors = {{
      {57 / 255.0f, 89 / 255.0f, 189 / 255.0f, alpha},
      {185 / 255.0f, 41 / 255.0f, 255 / 255.0f, alpha},
      {254 / 255.0f, 60 / 255.0f, 47 / 255.0f, alpha},
      {91 / 255.0f, 240 / 255.0f, 45 / 255.0f, alpha},
      {55 / 255.0f, 238 / 255.0f, 236 / 255.0f, alpha},
  }};
  return colors;
}

void MP_StaticVar::resetStaticVariableOnStart() {
  canBet() = true;
  counterPlayersInFinalPosition() = 0;
  totalAmountWonByPlayers() = 0;
}

}  // namespace game
