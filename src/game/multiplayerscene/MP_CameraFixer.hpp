#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace game {

// Fits the table to the screen and keeps the bank's labels and buttons on their board points,
// every interface pass. It fits once when created too, so the seats placed from the camera at
// scene load find it already fitted.
class MP_CameraFixer : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> rink;
  engine::Ref<engine::GameObject> world_HomeButton, GO_HomeButton;
  engine::Ref<engine::GameObject> world_Balance, GO_Balance;
  engine::Ref<engine::GameObject> world_TotalWin, GO_TotalWin;
  engine::Ref<engine::GameObject> world_NetWin, GO_NetWin;
  engine::Ref<engine::GameObject> world_TotalLost, GO_TotalLost;
  engine::Ref<engine::GameObject> world_SlotHandle, GO_SlotHandle;
  engine::Ref<engine::GameObject> world_GameOverText, GO_GameOverText;

 protected:
  void awake() override { fitRinkSize(); }
  void onGUI() override;

 private:
  void fitRinkSize();
  void fixWorldPointToScreenPoint();
};

}  // namespace game
