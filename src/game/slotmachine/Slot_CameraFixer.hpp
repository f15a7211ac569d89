#pragma once
#include "game/pieces/BoardFitting.hpp"

namespace game {

// Fits the machine to the screen and keeps its buttons and labels on their board points, every
// interface pass.
class Slot_CameraFixer : public TableCameraFixer {
 public:
  engine::Ref<engine::GameObject> world_SpinButton, GO_SpinButton;
  engine::Ref<engine::GameObject> world_HomeButton, GO_HomeButton;
  engine::Ref<engine::GameObject> world_CreditText, GO_CreditText;
  engine::Ref<engine::GameObject> world_BetText, GO_BetText;
  engine::Ref<engine::GameObject> world_InformationButton, GO_InformationButton;
  engine::Ref<engine::GameObject> world_TotalWinText, GO_TotalWinText;
  engine::Ref<engine::GameObject> world_BetOnButton, GO_BetOnButton;
  engine::Ref<engine::GameObject> world_GameOverText, GO_GameOverText;
  engine::Ref<engine::GameObject> world_BetTextParent, GO_BetTextParent;

 protected:
  std::vector<AnchorPair> anchors() const override;
};

}  // namespace game
