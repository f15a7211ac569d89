#include "game/simulatescene/Simulate_DiceScript.hpp"

#include "engine/core/Transform.hpp"
#include "game/simulatescene/Simulate_FaceReading.hpp"
#include "game/simulatescene/Simulate_StaticVar.hpp"

namespace game {

void Simulate_DiceScript::HandleOnSimulateStateChange() {
  if (state() != Simulate_GameState::ALLDICESLEPT) return;
  setDiceCount();
  // A die number or face outside 0..5 would index past the arrays: such a die is not counted.
  if (diceNumber >= 0 && diceNumber < 6 && diceValue >= 0 && diceValue < 6) {
    Simulate_StaticVar::diceValueArray()[size_t(diceNumber)] = diceValue;
    Simulate_StaticVar::totalDiceOccurances()[size_t(diceValue)] += 1;
  }
  // The dice are the hub's last subscribers, so the sixth reading's nested notification is the
  // last thing this ALLDICESLEPT notification does.
  if (++Simulate_StaticVar::totalDiceResultCalculated() >= 6) {
    simulate_GameStateManager->SetGameState(Simulate_GameState::RESULTCALCULATED);
    Simulate_StaticVar::totalDiceResultCalculated() = 0;
  }
}

void Simulate_DiceScript::setDiceCount() {
  diceValue = readUpperFace(transform().rotation(), diceValue);
}

}  // namespace game
