#include "game/simulatescene/Simulate_DiceScript.hpp"

#include "engine/core/Transform.hpp"
#include "game/rules/Turns.hpp"
#include "game/simulatescene/Simulate_FaceReading.hpp"
#include "game/simulatescene/Simulate_StaticVar.hpp"

namespace game {

void Simulate_DiceScript::HandleOnSimulateStateChange() {
  if (state() != Simulate_GameState::ALLDICESLEPT) return;
  setDiceCount();
  // A die number outside 0..5 would index past the array: such a die is not read.
  if (diceNumber >= 0 && diceNumber < 6) Simulate_StaticVar::diceValueArray()[size_t(diceNumber)] = diceValue;
  // The dice are the hub's last subscribers, so the sixth reading's nested notification is the
  // last thing this ALLDICESLEPT notification does.
  if (++Simulate_StaticVar::totalDiceResultCalculated() >= 6) {
    Simulate_StaticVar::totalDiceOccurances() = rules::countFaces(Simulate_StaticVar::diceValueArray());
    simulate_GameStateManager->SetGameState(Simulate_GameState::RESULTCALCULATED);
    Simulate_StaticVar::totalDiceResultCalculated() = 0;
  }
}

void Simulate_DiceScript::setDiceCount() {
  diceValue = readUpperFace(transform().rotation(), diceValue);
}

}  // namespace game
