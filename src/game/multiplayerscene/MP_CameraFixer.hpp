#pragma once
#include "game/pieces/BoardFitting.hpp"

namespace game {

// Fits the table to the screen and keeps the bank's labels and buttons on their board points,
// every interface pass. It fits once when created too, so the seats placed from the camera at
// scene load find it already fitted.
class MP_CameraFixer : public TableCameraFixer {
 public:
  engine::Ref<engine::GameObject> world_HomeButton, GO_HomeButton;
  engine::Ref<engine::GameObject> world_Balance, GO_Balance;
  engine::Ref<engine::GameObject> world_TotalWin, GO_TotalWin;
  engine::Ref<engine::GameObject> world_NetWin, GO_NetWin;
  engine::Ref<engine::GameObject> world_TotalLost, GO_TotalLost;
  engine::Ref<engine::GameObject> world_SlotHandle, GO_SlotHandle;
  engine::Ref<engine::GameObject> world_GameOverText, GO_GameOverText;

 protected:
  void awake() override { fitRinkSize(); }
  std::vector<AnchorPair> anchors() const override;
};

}  // namespace game
