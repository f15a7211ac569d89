/*
 * Turns a state into its display name by using its value as an index, so kNames must follow the
 * enum's order.
 */
#include "game/multiplayerscene/MP_GameStateManager.hpp"

#include <array>

namespace game {

std::string_view stateName(MPGameState state) {
  static constexpr std::array<std::string_view, 6> kNames = {"START",      "SETPLAYERS", "BETTING",
                                                             "ALLOW_SPIN", "SPINNING",   "GAMEOVER"};
  // A negative value becomes a huge size_t, so one test covers both ends: -1 and 6 both give "?".
  auto i = size_t(state);
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}

}  // namespace game
