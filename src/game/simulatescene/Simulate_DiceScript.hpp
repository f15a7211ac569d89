#pragma once
#include "game/simulatescene/Simulate_Subscriber.hpp"

namespace game {

// One die of the roller: when every die is at rest it reads its upper face into the throw's
// counts, and the sixth reading ends the reading.
class Simulate_DiceScript : public Simulate_Subscriber {
 public:
  int diceNumber = 0;  // which die, 0..5
  int diceValue = 0;   // the face index of the last reading

  void HandleOnSimulateStateChange() override;
  // Reads the face on top from the die's rotation; a die on its corner keeps its last reading.
  void setDiceCount();
};

}  // namespace game
