#pragma once
#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "game/simulatescene/Simulate_GameStateManager.hpp"

namespace game {

// Glides its die to its slot, turning it square to the board about the vertical only, each time
// it is enabled; the sixth die to arrive sets SORTED. It does not listen to the hub.
class Simulate_SortDice : public engine::Component {
 public:
  static constexpr double kMoveSeconds = 1;
  engine::Ref<engine::GameObject> sortedTransformPosition;

  void reachedToFinalPosition();

 protected:
  void onEnable() override;

 private:
  Simulate_GameStateManager* simulate_GameStateManager = &Simulate_GameStateManager::Instance();
};

}  // namespace game
