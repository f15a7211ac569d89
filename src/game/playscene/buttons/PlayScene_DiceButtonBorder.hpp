#pragma once
#include "engine/base/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

class PlayScene_DiceButton;

// The frame of a paying face button, in its face's colour.
class PlayScene_DiceButtonBorder : public PlayScene_Subscriber {
 public:
  engine::Ref<engine::Image> diceBorderImage;
  void HandleOnPlayStateChange() override;

 protected:
  void awake() override;

 private:
  engine::Ref<PlayScene_DiceButton> playScene_DiceButton;
};

}  // namespace game
