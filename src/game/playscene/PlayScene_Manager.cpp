#include "game/playscene/PlayScene_Manager.hpp"

#include <utility>

#include "engine/core/World.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/ads/InterstitialHooks.hpp"
#include "game/global/SceneNames.hpp"
#include "game/pieces/QuickPlay.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/playscene/dice/PlayScene_DiceScript.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "game/wallet/TurnJournal.hpp"
#include "game/wallet/TurnValues.hpp"

namespace game {

namespace {
// Before the throw, the stakes on the table have left the wallet but have not been played.
bool stakesUnplayed(PlaySceneGameState s) {
  return s == PlaySceneGameState::START || s == PlaySceneGameState::DICE_BUTTON_CLICKED ||
         s == PlaySceneGameState::BET_AMOUNT_BUTTON_CLICKED;
}
}  // namespace

void PlayScene_Manager::awake() {
  PlayScene_StaticVar::resetVariableAtBeginning();
  assignDiceValues();
  progressGeneration_ = StaticVar_Global::progressGeneration();
  // Stakes of a first throw leave the wallet when placed but are played only at the throw.
  StaticVar_Global::setStakesOnTable([] {
    return stakesUnplayed(PlayScene_GameStateManager::Instance().gameState())
               ? int64_t(PlayScene_StaticVar::getTotalBetAmount())
               : int64_t(0);
  });
}

// The table is left by another way than its home buttons (taps in the frame of a home press, a
// load from a tool): stakes not yet thrown go back to the wallet, as home does with them.
void PlayScene_Manager::onDestroy() {
  StaticVar_Global::setStakesOnTable(nullptr);
  if (progressGeneration_ != StaticVar_Global::progressGeneration()) return;
  if (stakesUnplayed(state()) && PlayScene_StaticVar::getTotalBetAmount() != 0) returnStakes();
}

void PlayScene_Manager::returnStakes() {
  int64_t total = 0;
  for (auto& stake : PlayScene_StaticVar::betAmount()) {
    total += stake;
    stake = 0;
  }
  StaticVar_Global::changeBalance(total);
}

void PlayScene_Manager::start() {
  playScene_GameStateManager->SetGameState(PlaySceneGameState::START);
}

void PlayScene_Manager::assignDiceValues() {
  for (size_t i = 0; i < dices.size(); ++i) {
    if (auto* d = dices[i].get()) {
      d->diceNumber = int(i);
      d->playScene_AudioPlayer = playScene_AudioPlayer;
      d->playScene_Manager = this;
    }
  }
}

void PlayScene_Manager::resetDiceFace() {
  for (auto& d : dices)
    if (auto* die = d.get()) die->enableDiceFace(false);
}

// The dice are thrown one after another, or with quick play all at once; either way each shows
// the face the press decided.
void PlayScene_Manager::throwDice() {
  revealed_ = 0;
  quick_ = QuickPlay::on();  // the switch turned mid-throw changes the next throw
  for (auto& d : dices)
    if (auto* die = d.get()) die->clearThrow();
  if (!quick_) return spinDices(0);
  for (size_t i = 0; i < dices.size(); ++i)
    if (auto* die = dices[i].get()) die->spinDice(i != 0);
}

void PlayScene_Manager::diceRevealed(int diceNumber) {
  if (state() != PlaySceneGameState::SPINNING) return;  // finished by a tap already
  waitingReveals_.push_back(diceNumber);
  revealWhatMay();
}

void PlayScene_Manager::update() {
  if (!waitingReveals_.empty() || finishWaits_) revealWhatMay();
}

void PlayScene_Manager::revealWhatMay() {
  if (!engine::SettingsStore::instance().written(journalTicket_)) return;
  if (finishWaits_) {
    finishWaits_ = false;
    waitingReveals_.clear();
    return finishThrow();
  }
  // One by one or together, the throw is over when every die has shown its face.
  for (int diceNumber : std::exchange(waitingReveals_, {})) {
    if (auto* die =
            diceNumber >= 0 && size_t(diceNumber) < dices.size() ? dices[size_t(diceNumber)].get() : nullptr)
      die->enableDiceFace(true);
    if (++revealed_ < int(dices.size())) {
      if (!quick_) spinDices(diceNumber + 1);
      continue;
    }
    playScene_GameStateManager->SetGameState(PlaySceneGameState::CALCULATE_RESULT);
  }
}

void PlayScene_Manager::finishThrow() {
  if (state() != PlaySceneGameState::SPINNING) return;
  if (!engine::SettingsStore::instance().written(journalTicket_)) {
    finishWaits_ = true;
    return;
  }
  for (auto& d : dices)
    if (auto* die = d.get()) die->finishNow();
  playScene_GameStateManager->SetGameState(PlaySceneGameState::CALCULATE_RESULT);
}

void PlayScene_Manager::spinDices(int diceNumber) {
  if (diceNumber < 0 || size_t(diceNumber) >= dices.size()) return;
  if (auto* d = dices[size_t(diceNumber)].get()) d->spinDice();
}

void PlayScene_Manager::enableHomeButton(bool what) {
  if (auto* b = NEED(homeButtonMain)) b->setInteractable(what);
  if (auto* b = NEED(homeButtonSub)) b->setInteractable(what);
}

void PlayScene_Manager::backButtonPressed() {
  engine::Analytics::logEvent("PlayScene", "buttonClicked", "HomeButton");
  if (state() != PlaySceneGameState::GAMEOVER) returnStakes();
  engine::SceneManager::load("mainmenuscene");
}

// From here a stopped game completes the turn at its next start, as it was decided now.
void PlayScene_Manager::decideThrow() {
  rules::Stakes stakes{};
  for (size_t f = 0; f < stakes.size(); ++f)
    stakes[f] = PlayScene_StaticVar::betAmount()[f];
  PlayScene_StaticVar::thrown() = rules::throwClassic(stakes, gameDraw());
  waitingReveals_.clear();
  finishWaits_ = false;
  journalTicket_ =
      TurnJournal::open(PlayScene_StaticVar::thrown(), int64_t(StaticVar_Global::currentBalance()) +
                                                           PlayScene_StaticVar::getTotalBetAmount());
}

void PlayScene_Manager::HandleOnPlayStateChange() {
  switch (state()) {
    case PlaySceneGameState::START:
    case PlaySceneGameState::DICE_BUTTON_CLICKED:
      resetDiceFace();
      break;
    case PlaySceneGameState::SPINNING:
      decideThrow();
      resetDiceFace();
      throwDice();
      enableHomeButton(false);
      interstitialTurnBegins();
      break;
    case PlaySceneGameState::CALCULATE_RESULT:
      engine::DevLog::info("Showing Interstitial Ad - Calculate Result");
      break;
    case PlaySceneGameState::GAMEOVER:
      PlayScene_StaticVar::resetBeforeSpin();
      enableHomeButton(true);
      break;
    default:
      break;
  }
}

}  // namespace game
