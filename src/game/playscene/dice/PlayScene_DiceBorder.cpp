#include "game/playscene/dice/PlayScene_DiceBorder.hpp"

#include "engine/core/GameObject.hpp"
#include "game/global/StaticVar_Global.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/playscene/dice/PlayScene_DiceScript.hpp"

namespace game {

void PlayScene_DiceBorder::awake() {
  playScene_DiceScript = gameObject().getComponent<PlayScene_DiceScript>();
}

void PlayScene_DiceBorder::HandleOnPlayStateChange() {
  auto* frame = diceBorderSprite.get();
  if (!frame) return;
  switch (state()) {
    case PlaySceneGameState::START:
    case PlaySceneGameState::DICE_BUTTON_CLICKED:
    case PlaySceneGameState::SPINNING:
      frame->gameObject().setActive(false);
      break;
    case PlaySceneGameState::RESULT_CALCULATED: {
      auto* die = playScene_DiceScript.get();
      if (!die) break;
      size_t f = size_t(die->diceValue);
      if (PlayScene_StaticVar::facePays(f)) {
        frame->setColor(StaticVar_Global::diceBorderColors()[f]);
        frame->gameObject().setActive(true);
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace game
