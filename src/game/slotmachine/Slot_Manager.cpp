#include "game/slotmachine/Slot_Manager.hpp"

#include <algorithm>

#include "engine/core/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/ads/InterstitialHooks.hpp"
#include "game/ads/WVAGR_AdManager.hpp"
#include "game/look/FaceIndex.hpp"
#include "game/pieces/ColumnReveal.hpp"
#include "game/pieces/QuickPlay.hpp"
#include "game/pieces/SceneParts.hpp"
#include "game/slotmachine/Slot_AutoSpin.hpp"
#include "game/slotmachine/Slot_ResultManager.hpp"
#include "game/slotmachine/Slot_ResultTile.hpp"
#include "game/slotmachine/Slot_RollingStrip.hpp"
#include "game/wallet/SettingsKeys.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

namespace {
constexpr const char* kGoodLuck = "Good Luck!";
constexpr const char* kGameOver = "Game Over - Press Spin to Play!";

// The stored choices are read as the machine offers them: any other stake (0 or less would make a
// spin add coins) is the smallest, any other face is the first.
int storedBetSize() {
  int v =
      engine::SettingsStore::instance().getInt(SettingsKeys::lastBetValue, SettingsKeys::lastBetValueDefault);
  const auto& sizes = Slot_Manager::kBetSizes;
  return std::find(sizes.begin(), sizes.end(), v) != sizes.end() ? v : sizes.front();
}
int storedBetOnDice() {
  int v = engine::SettingsStore::instance().getInt(SettingsKeys::lastBetOnValue,
                                                   SettingsKeys::lastBetOnValueDefault);
  return v >= 0 && v < kFaceCount ? v : 0;
}
}  // namespace

void Slot_Manager::awake() {
  betSize() = storedBetSize();
  betOnDice() = storedBetOnDice();
  // Announced before this manager subscribes: its own START branch does not run here.
  slotScene_GameStateManager->SetGameState(Slot_GameState::START);
  wVAGR_AdManager = WVAGR_AdManager::inScene();
}

void Slot_Manager::start() {
  audioSource_SpinStop = gameObject().getComponent<engine::AudioSource>();
}

void Slot_Manager::spinButton_OnClick() {
  if (state() == Slot_GameState::SPINNING) return finishSpin();
  if (int64_t(StaticVar_Global::currentBalance()) < betSize()) {
    showWatchAndGetRewardWindow();
    return;
  }
  // The stake is taken, the lines hidden and the controls locked before any reel moves.
  slotScene_GameStateManager->SetGameState(Slot_GameState::SPINNING);
  for (size_t i = 0; i < slotMaskTemplate.size() && i < rollingStrips.size(); ++i)
    if (auto* strip = rollingStrips[i].get()) strip->startRollingAgain();
  stopping_ = startRoutine(stopRolling());
  for (auto& old : resultsObjectCollection)
    if (auto* g = old.get()) engine::World::get().destroy(g);
  resultsObjectCollection.clear();
}

void Slot_Manager::homeButton_OnClick() {
  engine::SceneManager::load("mainmenuscene");
}

void Slot_Manager::informationButton_OnClick() {
  if (auto* p = NEED(informationPanel)) {
    p->setActive(true);
    p->setAsLastSibling();  // over every button, the gear made after it too
  }
}

void Slot_Manager::closeInformationButton_OnClick() {
  if (auto* p = NEED(informationPanel)) p->setActive(false);
}

void Slot_Manager::instantiateResultTile(int id) {
  auto* board = NEED(boardObject);
  if (!board || id < 0 || size_t(id) >= slotMaskTemplate.size()) return;
  engine::GameObject* copy = engine::instantiate(resultTemplate, board);
  copy->name = "Column" + std::to_string(id);
  if (auto* tile = copy->getComponent<Slot_ResultTile>()) {
    tile->resultTileId = id;
    tile->show();
  }
  if (auto* mask = slotMaskTemplate[size_t(id)].get())
    copy->transform().setPosition(mask->transform().position());
  resultsObjectCollection.push_back(copy);
}

void Slot_Manager::playSpinStop() {
  if (audioSource_SpinStop) audioSource_SpinStop->play();
}

void Slot_Manager::showWatchAndGetRewardWindow() {
  if (auto* w = NEED(wVAGR_AdManager)) w->openInFront("Slot");
}

bool Slot_Manager::outcomeMayShow() const {
  auto* results = gameObject().getComponent<Slot_ResultManager>();
  return !results || engine::SettingsStore::instance().written(results->journalTicket);
}

engine::Routine Slot_Manager::stopRolling() {
  co_await engine::wait(1.0);
  while (!outcomeMayShow())  // the spin's journal first, so a stop at any moment completes it
    co_await engine::nextFrame();
  for (size_t i = 0; i < slotMaskTemplate.size(); ++i) {
    playSpinStop();
    stopStrip(rollingStrips, i);
    co_await engine::wait(QuickPlay::on() ? 0.2 : 0.5);
  }
}

// Every column still rolling stops now, left to right as they always stop, so each draws its
// symbols in the same order; the reveals end at once.
void Slot_Manager::finishSpin() {
  if (!outcomeMayShow()) return;  // the reels stop on their own once the journal is written
  stopRoutine(stopping_);
  if (stopEveryStrip(rollingStrips, slotMaskTemplate.size())) playSpinStop();
  finishReveals(resultsObjectCollection);
}

engine::Routine Slot_Manager::waitAndEnableSpinButton() {
  // After a win the spin button waits while the win is being shown.
  showRevealUnderWay(NEED(spinButton), false);
  setInteractable(spinButton, "spinButton", false);
  if (Slot_ResultManager::totalWinAmount() > 0) co_await engine::wait(1.2);
  setInteractable(spinButton, "spinButton", true);
}

bool Slot_Manager::autoSpinRuns() const {
  auto* run = autoSpin.get();
  return run && run->remaining() > 0;
}

void Slot_Manager::setInteractable(engine::Ref<engine::Button>& button, const char* name, bool on) {
  if (auto* b = need(button, name)) b->setInteractable(on);
}

void Slot_Manager::HandleOnStateChange() {
  switch (state()) {
    case Slot_GameState::START:
    case Slot_GameState::GAMEOVER:
      interstitialShowAttempt();
      totalSpinCompleted() = 0;
      setInteractable(homeButton, "homeButton", true);
      setInteractable(informationButton, "informationButton", true);
      startRoutine(waitAndEnableSpinButton());
      // An auto-spin run keeps the stake and the face it started with.
      setInteractable(betSizeButton, "betSizeButton", !autoSpinRuns());
      setInteractable(betOnButton, "betOnButton", !autoSpinRuns());
      if (auto* t = NEED(gameOverText)) t->setText(kGameOver);
      break;
    case Slot_GameState::SPINNING:
      setInteractable(homeButton, "homeButton", false);
      setInteractable(informationButton, "informationButton", false);
      showRevealUnderWay(NEED(spinButton), true);  // a second tap stops every reel at once
      setInteractable(betSizeButton, "betSizeButton", false);
      setInteractable(betOnButton, "betOnButton", false);
      if (auto* t = NEED(gameOverText)) t->setText(kGoodLuck);
      interstitialLoadRequest();
      break;
  }
}

}  // namespace game
