#pragma once
#include "game/pieces/BoardFitting.hpp"

namespace game {

// Fits the table to the screen and keeps its buttons and labels on their board points, every
// interface pass.
class PlayScene_CameraFixer : public TableCameraFixer {
 public:
  engine::Ref<engine::GameObject> world_SpinButton, GO_SpinButton;
  engine::Ref<engine::GameObject> world_HomeButton, GO_HomeButton;
  engine::Ref<engine::GameObject> world_BalanceText, GO_BalanceText;
  engine::Ref<engine::GameObject> world_NetWinText, GO_NetWinText;
  engine::Ref<engine::GameObject> world_2XBetButton, GO_2XBetButton;
  engine::Ref<engine::GameObject> world_ResetBetButton, GO_ResetBetButton;

 protected:
  std::vector<AnchorPair> anchors() const override;
};

}  // namespace game
