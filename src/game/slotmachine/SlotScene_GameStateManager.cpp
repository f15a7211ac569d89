/*
 * Gives a state's upper-case name, or "?" for a value outside the three states.
 */
#include "game/slotmachine/SlotScene_GameStateManager.hpp"

#include <array>

namespace game {

std::string_view stateName(Slot_GameState state) {
  static constexpr std::array<std::string_view, 3> kNames = {"START", "SPINNING", "GAMEOVER"};
  // A negative state wraps to a huge index, so one bound check is enough.
  auto i = size_t(state);
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}

}  // namespace game
