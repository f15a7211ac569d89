#pragma once
#include "engine/core/Component.hpp"
#include "game/playscene/PlayScene_GameStateManager.hpp"

namespace game {

// A classic-table component that hears the table's hub while it is enabled: it takes the hub
// when created and the engine keeps HandleOnPlayStateChange subscribed while it runs.
class PlayScene_Subscriber : public engine::Component {
 public:
  virtual void HandleOnPlayStateChange() {}

 protected:
  PlayScene_Subscriber() : playScene_GameStateManager(&PlayScene_GameStateManager::Instance()) {
    listenWhileEnabled(*playScene_GameStateManager, &PlayScene_Subscriber::HandleOnPlayStateChange);
  }
  PlaySceneGameState state() const { return playScene_GameStateManager->gameState(); }

  PlayScene_GameStateManager* playScene_GameStateManager;
};

}  // namespace game
