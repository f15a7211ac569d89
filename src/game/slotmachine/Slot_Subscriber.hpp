#pragma once
#include "engine/core/HubSubscriber.hpp"
#include "game/slotmachine/SlotScene_GameStateManager.hpp"

namespace game {

// A slot machine component that hears the machine's hub while it is enabled: it takes the hub
// when created and the engine keeps HandleOnStateChange subscribed while it runs.
class Slot_Subscriber : public engine::HubSubscriber<SlotScene_GameStateManager> {
 public:
  virtual void HandleOnStateChange() {}

 protected:
  Slot_Subscriber() : slotScene_GameStateManager(hub()) {
    listenWhileEnabled(*slotScene_GameStateManager, &Slot_Subscriber::HandleOnStateChange);
  }

  SlotScene_GameStateManager* slotScene_GameStateManager;
};

}  // namespace game
