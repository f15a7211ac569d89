#pragma once
#include "engine/core/Component.hpp"
#include "game/multiplayerscene/MP_GameStateManager.hpp"

namespace game {

// A computer-player table component that hears the table's hub while it is enabled: it takes the
// hub when created and the engine keeps HandleOnMPStateChange subscribed while it runs.
class MP_Subscriber : public engine::Component {
 public:
  virtual void HandleOnMPStateChange() {}

 protected:
  MP_Subscriber() : mP_GameStateManager(&MP_GameStateManager::Instance()) {
    listenWhileEnabled(*mP_GameStateManager, &MP_Subscriber::HandleOnMPStateChange);
  }
  MPGameState state() const { return mP_GameStateManager->gameState(); }

  MP_GameStateManager* mP_GameStateManager;
};

}  // namespace game
