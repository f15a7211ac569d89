#pragma once
#include "engine/core/HubSubscriber.hpp"
#include "game/multiplayerscene/MP_GameStateManager.hpp"

namespace game {

// A computer-player table component that hears the table's hub while it is enabled: it takes the
// hub when created and the engine keeps HandleOnMPStateChange subscribed while it runs.
class MP_Subscriber : public engine::HubSubscriber<MP_GameStateManager> {
 public:
  virtual void HandleOnMPStateChange() {}

 protected:
  MP_Subscriber() : mP_GameStateManager(hub()) {
    listenWhileEnabled(*mP_GameStateManager, &MP_Subscriber::HandleOnMPStateChange);
  }

  MP_GameStateManager* mP_GameStateManager;
};

}  // namespace game
