/*
 * Turns a roller state into printable text, using its enum value as the index into a table kept in
 * enum order.
 */
#include "game/simulatescene/Simulate_GameStateManager.hpp"

#include <array>

namespace game {

std::string_view stateName(Simulate_GameState state) {
  static constexpr std::array<std::string_view, 6> kNames = {
      "START", "SPINNING", "SPINNGCOMPLETED", "ALLDICESLEPT", "RESULTCALCULATED", "SORTED"};
  // A negative state becomes a huge size_t, so the single upper bound catches it too.
  auto i = size_t(state);
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}

}  // namespace game
