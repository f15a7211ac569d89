/*
 * Rebuilds one block of text on every update from the hub's state, the height of each die and the
 * throw's shared readings. It only reads these, so the overlay has no effect on the throw it
 * reports.
 */
#include "game/simulatescene/Simulate_Debug.hpp"

#include <sstream>

#include "engine/core/GameObject.hpp"
#include "game/simulatescene/Simulate_Manager.hpp"
#include "game/simulatescene/Simulate_StaticVar.hpp"

namespace game {

namespace {
// Runs the numbers together with no separator; faces (0 to 5) and counts (0 to 6) are single
// digits, so {3, 0, 5, 0, 1, 2} gives "305012".
std::string joined(const Simulate_StaticVar::Six& values) {
  std::string s;
  for (int v : values)
    s += std::to_string(v);
  return s;
}
}  // namespace

void Simulate_Debug::update() {
  auto* label = NEED(gameState);
  if (!label) return;
  std::ostringstream heights;  // the default decimal text of a float
  if (auto* m = simulate_Manager.get())
    for (auto& d : m->dice)
      if (auto* die = d.get()) heights << die->transform().position().y << ", ";
  label->setText(std::string(stateName(simulate_GameStateManager->gameState())) +
                 "\nTotalDiceSorted = " + std::to_string(Simulate_StaticVar::numberOfDiceSorted()) +
                 "\nPos Y of dices = " + heights.str() +
                 "\nDiceValues: " + joined(Simulate_StaticVar::diceValueArray()) +
                 "\nDiceValuesSorted: " + joined(Simulate_StaticVar::sortedDiceValueArray()) +
                 "\nTotal Dice Occurances: " + joined(Simulate_StaticVar::totalDiceOccurances()));
}

}  // namespace game
