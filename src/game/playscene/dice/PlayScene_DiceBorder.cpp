/*
 * On every play-state change, passes the die's current value and its frame sprite to
 * updatePayingFrame; the die script is found once, in awake, on the same game object.
 */
#include "game/playscene/dice/PlayScene_DiceBorder.hpp"

#include "engine/core/GameObject.hpp"
#include "game/playscene/PlayScene_PayingFrame.hpp"
#include "game/playscene/dice/PlayScene_DiceScript.hpp"

namespace game {

void PlayScene_DiceBorder::awake() {
  playScene_DiceScript = gameObject().getComponent<PlayScene_DiceScript>();
}

void PlayScene_DiceBorder::HandleOnPlayStateChange() {
  auto* frame = NEED(diceBorderSprite);
  auto* die = NEED(playScene_DiceScript);
  if (frame && die) updatePayingFrame(state(), size_t(die->diceValue), *frame);
}

}  // namespace game
