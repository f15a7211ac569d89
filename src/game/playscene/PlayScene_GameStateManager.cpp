/*
 * Names a state by using its enum value as an index, so the names must stay in the enum's order.
 */
#include "game/playscene/PlayScene_GameStateManager.hpp"

#include <array>

namespace game {

std::string_view stateName(PlaySceneGameState state) {
  static constexpr std::array<std::string_view, 7> kNames = {
      "START",    "DICE_BUTTON_CLICKED", "BET_AMOUNT_BUTTON_CLICKED",
      "SPINNING", "CALCULATE_RESULT",    "RESULT_CALCULATED",
      "GAMEOVER"};
  auto i = size_t(state);
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}

}  // namespace game
