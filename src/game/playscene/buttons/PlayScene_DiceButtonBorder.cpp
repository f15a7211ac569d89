#include "game/playscene/buttons/PlayScene_DiceButtonBorder.hpp"

#include "engine/core/GameObject.hpp"
#include "game/global/StaticVar_Global.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/playscene/buttons/PlayScene_DiceButton.hpp"

namespace game {

void PlayScene_DiceButtonBorder::awake() {
  playScene_DiceButton = gameObject().getComponent<PlayScene_DiceButton>();
}

void PlayScene_DiceButtonBorder::HandleOnPlayStateChange() {
  auto* frame = diceBorderImage.get();
  auto* button = playScene_DiceButton.get();
  if (!frame || !button) return;
  size_t f = size_t(button->betAmountId);
  switch (state()) {
    case PlaySceneGameState::START:
    case PlaySceneGameState::DICE_BUTTON_CLICKED:
    case PlaySceneGameState::SPINNING:
      frame->gameObject().setActive(false);
      break;
    case PlaySceneGameState::RESULT_CALCULATED:
      if (PlayScene_StaticVar::facePays(f)) {
        frame->setColor(StaticVar_Global::diceBorderColors()[f]);
        frame->gameObject().setActive(true);
      }
      break;
    default:
      break;
  }
}

}  // namespace game
