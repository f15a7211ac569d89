#pragma once
#include "engine/base/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

// Replays the finished turn with every stake doubled, when the wallet covers more than that.
class PlayScene_Bet2XButton : public PlayScene_Subscriber {
 public:
  void doubleButton_OnClick();
  void HandleOnPlayStateChange() override;

 protected:
  void awake() override;

 private:
  engine::Ref<engine::Button> doubleXButton;
};

}  // namespace game
