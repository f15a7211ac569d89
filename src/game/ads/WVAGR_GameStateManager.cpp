/*
 * Turns a reward hub state into its printable name by table index; a value past the table gives
 * "?".
 */
#include "game/ads/WVAGR_GameStateManager.hpp"

#include <array>

namespace game {

std::string_view stateName(RewardVideoGameState state) {
  static constexpr std::array<std::string_view, 3> kNames = {"IDLE", "CLOSED", "ADD_BALANCE"};
  auto i = size_t(state);
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}

}  // namespace game
