#include "game/multiplayerscene/MP_SlotManager.hpp"

#include "engine/audio/Audio.hpp"
#include "engine/core/World.hpp"
#include "game/ads/WVAGR_AdManager.hpp"
#include "game/multiplayerscene/MP_Manager.hpp"
#include "game/multiplayerscene/MP_ResultTile.hpp"
#include "game/multiplayerscene/MP_RollingStrip.hpp"
#include "game/multiplayerscene/MP_StaticVar.hpp"
#include "game/pieces/BoardFitting.hpp"
#include "game/pieces/ColumnReveal.hpp"
#include "game/pieces/QuickPlay.hpp"
#include "game/pieces/SceneParts.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

void MP_SlotManager::awake() {
  wVAGR_AdManager = WVAGR_AdManager::inScene();
}

void MP_SlotManager::update() {
  auto* need = needText.get();
  if (!need) return;
  const bool tooLow = StaticVar_Global::currentBalance() <= MP_StaticVar::humanMinBalaceForShowingRewardVideo;
  if (need->gameObject().activeSelf() == tooLow) return;
  need->gameObject().setActive(tooLow);
  if (auto* caption = spinButtonText.get())  // up a little, to make room for the reason
    if (auto* rt = caption->rectTransform()) rt->setAnchoredPosition({0, tooLow ? 16.0f : 0.0f});
}

void MP_SlotManager::spinButton_OnClick() {
  if (state() == MPGameState::SPINNING) return finishSpin();
  if (StaticVar_Global::currentBalance() <= MP_StaticVar::humanMinBalaceForShowingRewardVideo) {
    if (auto* w = NEED(wVAGR_AdManager)) w->openInFront("MP");
    return;
  }
  if (state() == MPGameState::ALLOW_SPIN) {
    spin();
    mP_GameStateManager->SetGameState(MPGameState::SPINNING);
  } else {
    mP_GameStateManager->SetGameState(MPGameState::SETPLAYERS);
  }
}

void MP_SlotManager::spin() {
  for (size_t i = 0; i < slotMaskTemplate.size() && i < mP_RollingStrips.size(); ++i)
    if (auto* strip = mP_RollingStrips[i].get()) strip->startRollingAgain();
  stopping_ = startRoutine(stopRolling());
}

// One after another, or with quick play all together: left to right either way, so each reel
// draws its face in the same order.
engine::Routine MP_SlotManager::stopRolling() {
  co_await engine::wait(1.2);
  while (!MP_Manager::outcomeMayShow())
    co_await engine::nextFrame();
  if (QuickPlay::on()) {
    stopEveryReel();
    co_return;
  }
  for (size_t i = 0; i < slotMaskTemplate.size(); ++i) {
    engine::Audio::playOnce(GameSounds::reelStop());
    stopStrip(mP_RollingStrips, i);
    co_await engine::wait(0.5);
  }
}

void MP_SlotManager::stopEveryReel() {
  if (stopEveryStrip(mP_RollingStrips, slotMaskTemplate.size()))
    engine::Audio::playOnce(GameSounds::reelStop());
}

// A second tap during the spin: every reel still rolling stops now and every reveal ends.
void MP_SlotManager::finishSpin() {
  if (!MP_Manager::outcomeMayShow()) return;  // the reels stop on their own once it may
  stopRoutine(stopping_);
  stopEveryReel();
  finishReveals(resultsObjectCollection);
}

void MP_SlotManager::instantiateResultTile(int i) {
  auto* board = NEED(boardObject);
  if (!board || i < 0 || size_t(i) >= slotMaskTemplate.size()) return;
  engine::GameObject* copy = engine::instantiate(resultTemplate, board);
  copy->name = "Result" + std::to_string(i);
  if (auto* tile = copy->getComponent<MP_ResultTile>()) {
    tile->reel = i;
    tile->show();
  }
  if (auto* window = slotMaskTemplate[size_t(i)].get()) {
    copy->transform().setPosition(window->transform().position());
    copy->addComponent<StandOn>()->point = window;  // the reels move with the table's arrangement
  }
  resultsObjectCollection.push_back(copy);
}

void MP_SlotManager::deleteResultInstantiated() {
  for (auto& r : resultsObjectCollection)
    if (auto* g = r.get()) engine::World::get().destroy(g);
  resultsObjectCollection.clear();
}

void MP_SlotManager::setButton(const char* caption, bool on) {
  if (auto* t = NEED(spinButtonText); t && caption) t->setText(caption);
  if (auto* b = NEED(spinButton)) b->setInteractable(on);
}

void MP_SlotManager::HandleOnMPStateChange() {
  switch (state()) {
    case MPGameState::START:
      setButton("Betting", false);
      break;
    case MPGameState::SETPLAYERS:
      // Locked while the seats fill, so a second press cannot start a second betting round.
      setButton(nullptr, false);
      break;
    case MPGameState::BETTING:
      setButton("Betting..", false);
      break;
    case MPGameState::ALLOW_SPIN:
      setButton("Spin", true);
      break;
    case MPGameState::SPINNING:
      setButton("Spinning..", true);
      showRevealUnderWay(NEED(spinButton), true);  // a second tap stops every reel at once
      deleteResultInstantiated();
      break;
    case MPGameState::GAMEOVER:
      showRevealUnderWay(NEED(spinButton), false);
      setButton("New Game", true);
      break;
  }
}

}  // namespace game
