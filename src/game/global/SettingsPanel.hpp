#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace game {

// The game's settings, the same on every screen that has them: sound effects and music on or off
// (kept in the store), and a reset of the progress, asked about first, that gives back the
// first-start wallet and profile and opens the screen afresh.
class SettingsPanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel, confirmation;
  engine::Ref<engine::Text> soundState, musicState;

  // Builds the closed panel and its gear button (at a place the screen chooses) on the canvas.
  static SettingsPanel* placeIn(engine::GameObject* canvas);

  void open();
  void close();
  void toggleSound();
  void toggleMusic();
  void askReset();
  void confirmReset();
  void cancelReset();

 protected:
  void awake() override;

 private:
  void showSwitches();
};

}  // namespace game
