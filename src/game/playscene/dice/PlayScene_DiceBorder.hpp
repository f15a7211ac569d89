#pragma once
#include "engine/base/Ref.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

class PlayScene_DiceScript;

// The frame of a die that shows a paying face, in that face's colour.
class PlayScene_DiceBorder : public PlayScene_Subscriber {
 public:
  engine::Ref<engine::SpriteRenderer> diceBorderSprite;
  void HandleOnPlayStateChange() override;

 protected:
  void awake() override;

 private:
  engine::Ref<PlayScene_DiceScript> playScene_DiceScript;
};

}  // namespace game
