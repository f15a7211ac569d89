#pragma once
#include "engine/base/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

// Clears the stakes: refunded before a throw, forgotten after one.
class PlayScene_ResetButton : public PlayScene_Subscriber {
 public:
  engine::Ref<engine::Button> resetButton;
  engine::Ref<engine::Text> buttonText;

  void onResetButtonClicked();
  void HandleOnPlayStateChange() override;
};

}  // namespace game
