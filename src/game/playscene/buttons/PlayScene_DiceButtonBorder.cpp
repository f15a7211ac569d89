/*
 * Hands the state, the face index and the border image to updatePayingFrame() on each state
 * change.
 */
#include "game/playscene/buttons/PlayScene_DiceButtonBorder.hpp"

#include "engine/core/GameObject.hpp"
#include "game/playscene/PlayScene_PayingFrame.hpp"
#include "game/playscene/buttons/PlayScene_DiceButton.hpp"

namespace game {

void PlayScene_DiceButtonBorder::awake() {
  playScene_DiceButton = gameObject().getComponent<PlayScene_DiceButton>();
}

void PlayScene_DiceButtonBorder::HandleOnPlayStateChange() {
  auto* frame = NEED(diceBorderImage);
  auto* button = NEED(playScene_DiceButton);
  // The index is read at each change because the manager assigns it only after the copy exists.
  if (frame && button) updatePayingFrame(state(), size_t(button->betAmountId), *frame);
}

}  // namespace game
