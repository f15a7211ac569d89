#pragma once
#include "engine/core/Component.hpp"
#include "game/simulatescene/Simulate_GameStateManager.hpp"

namespace game {

// A dice roller component that hears the roller's hub while it is enabled: it takes the hub when
// created and the engine keeps HandleOnSimulateStateChange subscribed while it runs.
class Simulate_Subscriber : public engine::Component {
 public:
  virtual void HandleOnSimulateStateChange() {}

 protected:
  Simulate_Subscriber() : simulate_GameStateManager(&Simulate_GameStateManager::Instance()) {
    listenWhileEnabled(*simulate_GameStateManager, &Simulate_Subscriber::HandleOnSimulateStateChange);
  }
  Simulate_GameState state() const { return simulate_GameStateManager->gameState(); }

  Simulate_GameStateManager* simulate_GameStateManager;
};

}  // namespace game
