/*
 * Runs the bank's side of a turn as a reaction to state changes, which fill or clear the labels
 * and switch the home button. SPINNING draws the whole turn and opens its journal entry, so the
 * reels reveal a result that already exists. GAMEOVER then settles that same turn against the
 * wallet. The decided turn is process-wide, which lets the static methods reach it without an
 * instance.
 */
#include "game/multiplayerscene/MP_Manager.hpp"

#include <algorithm>

#include "engine/audio/Audio.hpp"
#include "engine/core/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/ads/InterstitialHooks.hpp"
#include "game/global/SceneNames.hpp"
#include "game/multiplayerscene/MP_StaticVar.hpp"
#include "game/multiplayerscene/pieces/MP_Player.hpp"
#include "game/multiplayerscene/pieces/MP_PlayersManager.hpp"
#include "game/pieces/CountUp.hpp"
#include "game/rules/BankSettlement.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "game/wallet/TurnHistory.hpp"
#include "game/wallet/TurnJournal.hpp"
#include "game/wallet/TurnValues.hpp"

namespace game {

void MP_Manager::start() {
  mP_GameStateManager->SetGameState(MPGameState::START);
  MP_StaticVar::resetStaticVariableOnStart();
  updateBalance();
}

void MP_Manager::updateBalance() {
  if (auto* t = NEED(balance)) t->setText(dollars(StaticVar_Global::currentBalance()));
}

void MP_Manager::backButtonPressed() {
  engine::SceneManager::load("mainmenuscene");
}

void MP_Manager::setLabel(engine::Ref<engine::Text>& label, const char* name, int64_t amount) {
  if (auto* t = need(label, name)) t->setText(dollars(amount));
}

void MP_Manager::enableHome(bool on) {
  if (auto* b = NEED(homeButton)) b->setInteractable(on);
}

void MP_Manager::HandleOnMPStateChange() {
  auto* over = NEED(gameOverText);
  switch (state()) {
    case MPGameState::START:
      if (over) over->setActive(false);
      setLabel(netWinText, "netWinText", 0);
      setLabel(totalLostText, "totalLostText", 0);
      break;
    case MPGameState::SETPLAYERS:
      updateBalance();
      setLabel(totalWinText, "totalWinText", 0);
      setLabel(netWinText, "netWinText", 0);
      setLabel(totalLostText, "totalLostText", 0);
      if (over) over->setActive(false);
      break;
    case MPGameState::BETTING:
      updateBalance();
      setLabel(totalWinText, "totalWinText", 0);
      enableHome(true);
      break;
    case MPGameState::ALLOW_SPIN:
      interstitialLoadRequest();
      finalResult().fill(0);
      // Cleared to -1 and not 0, because 0 is itself a valid face index.
      reelFaces().fill(-1);
      enableHome(true);
      break;
    case MPGameState::SPINNING:
      decideTurn();
      enableHome(false);
      break;
    case MPGameState::GAMEOVER:
      interstitialShowAttempt();
      settleTheBank();
      enableHome(true);
      if (over) over->setActive(true);
      break;
  }
}

// From here a stopped game settles the turn at its next start, as it is decided now.
void MP_Manager::decideTurn() {
  // Seats that are empty or carry no MP_Player are left out, so the list can be shorter than the
  // table.
  std::vector<rules::Stakes> seats;
  if (auto* players = NEED(mP_PlayerManager))
    for (auto& seat : players->players)
      if (auto* p = seat ? seat->getComponent<MP_Player>() : nullptr) seats.push_back(p->stakes());
  Decided& d = engine::processWide<Decided>();
  d.turn = rules::spinBank(std::move(seats), gameDraw());
  // Opened after the draw, since the entry takes the finished turn, and with the wallet as it
  // stands before settlement.
  d.journalTicket = TurnJournal::open(d.turn, StaticVar_Global::currentBalance());
}

// The reel routine polls this every frame before the first stop, and a second tap on the spin
// button does nothing until it holds.
bool MP_Manager::outcomeMayShow() {
  return engine::SettingsStore::instance().written(engine::processWide<Decided>().journalTicket);
}

void MP_Manager::showTurn() {
  finalResult() = rules::countFaces(turn().reels);
  reelFaces() = turn().reels;
}

void MP_Manager::settleTheBank() {
  if (!NEED(mP_PlayerManager)) return;
  const rules::BankSettlement settled = rules::settle(turn());
  const int64_t collected = settled.collected, paid = settled.paid, net = settled.net();
  // A loss shows as 0 here, while bankNet keeps the sign: with a net of -150 this label reads 0,
  // bankNet holds -150 and the lost sound plays. The lost label shows everything paid out, not the
  // net loss.
  setLabel(netWinText, "netWinText", std::max<int64_t>(net, 0));
  setLabel(totalLostText, "totalLostText", paid);
  setLabel(totalWinText, "totalWinText", collected);
  MP_StaticVar::bankNet() = net;
  // A result below net means the wallet did not take the whole gain, so the wallet-full text
  // replaces the amount written above. The labels must therefore be set first.
  const TurnEnding ending = endingOf(turn());
  // May go below zero: the next press offers the reward.
  if (TurnHistory::endTurn(SceneNames::bank, ending.due, ending.record) < net)
    if (auto* t = NEED(netWinText)) t->setText(StaticVar_Global::kWalletFull);
  // The bank hears its turn: coins in when it gained, the lost sound when it paid out more.
  engine::Audio::playOnce(net >= 0 ? GameSounds::coin() : GameSounds::lost());
}

}  // namespace game
