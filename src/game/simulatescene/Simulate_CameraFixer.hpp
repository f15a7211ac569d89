#pragma once
#include "game/pieces/BoardFitting.hpp"

namespace game {

// Keeps the roller's buttons and status label on their board points every interface pass, and
// keeps the screen awake while the roller is open.
class Simulate_CameraFixer : public AnchoringCameraFixer {
 public:
  engine::Ref<engine::GameObject> world_SpinButton, GO_SpinButton;
  engine::Ref<engine::GameObject> world_HomeButton, GO_HomeButton;
  engine::Ref<engine::GameObject> world_guidingText, GO_guidingText;
  engine::Ref<engine::GameObject> world_settingsButton, GO_settingsButton;

 protected:
  void start() override;
  std::vector<AnchorPair> anchors() const override;
};

}  // namespace game
