/*
 * Shows one die of a turn that is already decided: the face is read from the thrown dice in
 * PlayScene_StaticVar, and the spin is only for show. spinDice sets the face and starts the turn,
 * whose completion reports to the manager; finishNow can cut in before, during or after it and
 * leaves the die at rest with its face shown. Both mark the die as thrown, and clearThrow must
 * undo that before the next turn, or finishNow would keep the old face.
 */
#include "game/playscene/dice/PlayScene_DiceScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/tween/Tween.hpp"
#include "game/playscene/PlayScene_AudioPlayer.hpp"
#include "game/playscene/PlayScene_Manager.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"

namespace game {

void PlayScene_DiceScript::enableDiceFace(bool what) {
  if (auto* w = NEED(diceWhat)) w->setActive(!what);
  if (auto* f = NEED(diceFace)) f->setActive(what);
}

void PlayScene_DiceScript::resetDiceValue() {
  // The face the press decided for this die.
  const auto& dice = PlayScene_StaticVar::thrown().dice;
  diceValue = diceNumber >= 0 && size_t(diceNumber) < dice.size() ? dice[size_t(diceNumber)] : 0;
  if (diceNumber >= 0 && size_t(diceNumber) < PlayScene_StaticVar::diceValueArray().size())
    PlayScene_StaticVar::diceValueArray()[size_t(diceNumber)] = diceValue;
  if (auto* s = NEED(faceSprite)) s->setSprite(diceFaces[size_t(diceValue)]);
}

void PlayScene_DiceScript::spinDice(bool quiet) {
  resetDiceValue();
  thrown_ = true;
  // Kept before the tween starts, since a turn killed partway leaves the die at whatever angle it
  // had reached.
  rest_ = transform().localRotation();
  auto seq = engine::tween::sequence();
  auto turn = engine::tween::rotate(transform(), {0, 0, 360}, 0.5, engine::RotateMode::FastBeyond360);
  turn->setEase(engine::Ease::InOutBack);
  seq->append(turn);
  seq->link(lifeToken());
  engine::Ref<PlayScene_DiceScript> self(this);
  seq->onComplete([self] {
    if (auto* d = self.get()) d->onDiceRevealCompletion();
  });
  turn_ = seq;
  if (auto* a = NEED(playScene_AudioPlayer)) a->playDiceThrow(!quiet);
}

void PlayScene_DiceScript::finishNow() {
  if (!thrown_) {
    resetDiceValue();
    thrown_ = true;
    if (auto* a = NEED(playScene_AudioPlayer)) a->playDiceThrow(false);
  } else if (turn_ && turn_->isAlive()) {
    turn_->kill();
    transform().setLocalRotation(rest_);
  }
  turn_.reset();
  enableDiceFace(true);
}

void PlayScene_DiceScript::onDiceRevealCompletion() {
  turn_.reset();
  if (auto* m = NEED(playScene_Manager))
    m->diceRevealed(diceNumber);
  else
    enableDiceFace(true);
}

}  // namespace game
