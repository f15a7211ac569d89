#pragma once
#include "engine/core/Component.hpp"
#include "game/slotmachine/SlotScene_GameStateManager.hpp"

namespace game {

// A slot machine component that hears the machine's hub while it is enabled: it takes the hub
// when created and the engine keeps HandleOnStateChange subscribed while it runs.
class Slot_Subscriber : public engine::Component {
 public:
  virtual void HandleOnStateChange() {}

 protected:
  Slot_Subscriber() : slotScene_GameStateManager(&SlotScene_GameStateManager::Instance()) {
    listenWhileEnabled(*slotScene_GameStateManager, &Slot_Subscriber::HandleOnStateChange);
  }
  Slot_GameState state() const { return slotScene_GameStateManager->gameState(); }

  SlotScene_GameStateManager* slotScene_GameStateManager;
};

}  // namespace game
