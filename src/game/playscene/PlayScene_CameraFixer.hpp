#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace game {

// Fits the table to the screen and keeps the table's buttons and labels on their board points,
// every interface pass.
class PlayScene_CameraFixer : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> rink;
  engine::Ref<engine::GameObject> world_SpinButton, GO_SpinButton;
  engine::Ref<engine::GameObject> world_HomeButton, GO_HomeButton;
  engine::Ref<engine::GameObject> world_BalanceText, GO_BalanceText;
  engine::Ref<engine::GameObject> world_NetWinText, GO_NetWinText;
  engine::Ref<engine::GameObject> world_2XBetButton, GO_2XBetButton;
  engine::Ref<engine::GameObject> world_ResetBetButton, GO_ResetBetButton;

 protected:
  void onGUI() override;

 private:
  void fitRinkSize();
  void fixWorldPointToScreenPoint();
};

}  // namespace game
