#pragma once
#include "engine/base/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

class WVAGR_AdManager;
class PlayScene_Manager;

// Throws the dice; a second tap while they turn shows every face at once. After a turn it is
// "Re Play" and throws again with the same stakes.
class PlayScene_SpinButton : public PlayScene_Subscriber {
 public:
  engine::Ref<engine::Button> spinButton;
  engine::Ref<engine::Text> buttonText;
  engine::Ref<PlayScene_Manager> playScene_Manager;

  void spinButton_OnClick();
  void HandleOnPlayStateChange() override;

 protected:
  void awake() override;

 private:
  engine::Ref<WVAGR_AdManager> wVAGR_AdManager;
};

}  // namespace game
