#pragma once
#include "engine/base/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/simulatescene/Simulate_GameStateManager.hpp"

namespace game {

class Simulate_Manager;

// The roller's diagnostic overlay: the state, the dice heights and the throw's readings.
class Simulate_Debug : public engine::Component {
 public:
  engine::Ref<Simulate_Manager> simulate_Manager;
  engine::Ref<engine::Text> gameState;

 protected:
  void update() override;

 private:
  Simulate_GameStateManager* simulate_GameStateManager = &Simulate_GameStateManager::Instance();
};

}  // namespace game
