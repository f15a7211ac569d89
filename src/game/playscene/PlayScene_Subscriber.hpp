#pragma once
#include "engine/core/HubSubscriber.hpp"
#include "game/playscene/PlayScene_GameStateManager.hpp"

namespace game {

// A classic-table component that hears the table's hub while it is enabled: it takes the hub
// when created and the engine keeps HandleOnPlayStateChange subscribed while it runs.
class PlayScene_Subscriber : public engine::HubSubscriber<PlayScene_GameStateManager> {
 public:
  virtual void HandleOnPlayStateChange() {}

 protected:
  PlayScene_Subscriber() : playScene_GameStateManager(hub()) {
    listenWhileEnabled(*playScene_GameStateManager, &PlayScene_Subscriber::HandleOnPlayStateChange);
  }

  PlayScene_GameStateManager* playScene_GameStateManager;
};

}  // namespace game
