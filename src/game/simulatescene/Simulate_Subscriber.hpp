#pragma once
#include "engine/core/HubSubscriber.hpp"
#include "game/simulatescene/Simulate_GameStateManager.hpp"

namespace game {

// A dice roller component that hears the roller's hub while it is enabled: it takes the hub when
// created and the engine keeps HandleOnSimulateStateChange subscribed while it runs.
class Simulate_Subscriber : public engine::HubSubscriber<Simulate_GameStateManager> {
 public:
  virtual void HandleOnSimulateStateChange() {}

 protected:
  Simulate_Subscriber() : simulate_GameStateManager(hub()) {
    listenWhileEnabled(*simulate_GameStateManager, &Simulate_Subscriber::HandleOnSimulateStateChange);
  }

  Simulate_GameStateManager* simulate_GameStateManager;
};

}  // namespace game
