/*
 * Plays one computer seat through a turn: it gets a random balance on waking, counts its arrival,
 * picks its stakes and is paid on GAMEOVER. The fifth arrival at the table sets BETTING for
 * everyone. The stakes stay in playersBetAmount after the bets are placed, because both the payout
 * here and MP_Manager's settlement read them at the turn's end. Balance changes are summed in 64
 * bits and saturated before they are stored.
 */
#include "game/multiplayerscene/pieces/MP_Player.hpp"

#include "engine/core/World.hpp"
#include "engine/services/Random.hpp"
#include "game/multiplayerscene/MP_Manager.hpp"
#include "game/multiplayerscene/MP_StaticVar.hpp"
#include "game/multiplayerscene/pieces/MP_RemovePlayer.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

namespace {
// A uniform integer from lo to hi, both included.
int uniform(int lo, int hi) {
  // The engine's upper bound is exclusive, hence the + 1.
  return engine::Random::range(lo, hi + 1);
}
}  // namespace

void MP_Player::awake() {
  playersBetAmount.fill(0);
  // Gives 1000 to 9999, as the maximum is itself excluded.
  playersBalance = uniform(MP_StaticVar::playersMinBalance, MP_StaticVar::playersMaxBalance - 1);
  if (auto* holder = NEED(winAmountTextObject)) {
    holder->setActive(false);
    if (auto* label = holder->child("Value")) winAmountText = label->getComponent<engine::Text>();
  }
}

void MP_Player::start() {
  if (auto* t = NEED(joinedText)) t->setText(mP_PlayerProfile.playerName + " Joined!");
  if (auto* bg = NEED(playersBackground))
    bg->setColor(MP_StaticVar::playerBackgroundColor()[size_t(playersId) % 5]);
  playersBetAmount.fill(0);
  gui_updateBalance();
  if (auto* img = NEED(rawImage_Profile)) img->setSprite(mP_PlayerProfile.profileImage);
  if (auto* t = NEED(text_Name)) t->setText(mP_PlayerProfile.playerName);
}

// Only switches the removal component on; the object itself goes when deletePlayerObject is
// called.
void MP_Player::animateAndDestroyPlayer() {
  if (auto* r = NEED(mP_RemovePlayer)) r->setEnabled(true);
}

void MP_Player::deletePlayerObject() {
  engine::World::get().destroy(&gameObject());
}

void MP_Player::decreaseBalance(int amount) {
  playersBalance = StaticVar_Global::saturate(int64_t(playersBalance) - amount);
  gui_updateBalance();
}

void MP_Player::increaseBalance(int amount) {
  playersBalance = StaticVar_Global::saturate(int64_t(playersBalance) + amount);
  gui_updateBalance();
}

void MP_Player::playerInFinalPosition() {
  seated = true;
  // The test is for equality, so the betting starts once per count up from zero.
  if (++MP_StaticVar::counterPlayersInFinalPosition() == MP_StaticVar::totalPlayers)
    mP_GameStateManager->SetGameState(MPGameState::BETTING);
}

// Chooses among three cases by the seat's own balance: at 10 or less it stakes everything on one
// face, up to the limit a it stakes a random part on one face, and above a it stakes near the
// limit on one or two faces. No case can stake more than the seat holds.
void MP_Player::setPlayersBetAmount() {
  playersBetAmount.fill(0);
  int wallet = StaticVar_Global::currentBalance();
  // The limit follows the bank's wallet: 3600 gives 100, so a richer seat stakes 49 to 100. At a
  // wallet of 100 or less it is a fixed 11.
  int a = wallet > MP_StaticVar::humanMinBalaceForShowingRewardVideo ? wallet / 36 : 11;
  if (playersBalance <= MP_StaticVar::lowBalanceThreshold) {
    playersBetAmount[size_t(uniform(0, 5))] = playersBalance;
  } else if (playersBalance <= a) {
    int f = uniform(0, 5);
    playersBetAmount[size_t(f)] = uniform(1, playersBalance);
  } else {
    int b = uniform(0, 5), c = uniform(0, 5);
    int s = uniform(a / 2 - 1, a);
    int d = uniform(0, 3);
    // Splitting needs two different faces and a one in four draw. The halves round down, so 75
    // becomes 37 on each face.
    if (b != c && d == 2) {
      s /= 2;
      playersBetAmount[size_t(b)] = s;
      playersBetAmount[size_t(c)] = s;
    } else {
      playersBetAmount[size_t(b)] = s;
    }
  }
}

int MP_Player::getPlayersTotalBetAmount() const {
  int64_t sum = 0;
  for (int s : playersBetAmount)
    sum += s;
  return StaticVar_Global::saturate(sum);
}

engine::GameObject* MP_Player::getColoredCoinTransform() const {
  return image_coloredCoin ? &image_coloredCoin->gameObject() : nullptr;
}

void MP_Player::gui_updateBalance() {
  if (auto* t = NEED(text_Balance)) t->setText(std::to_string(playersBalance));
}

void MP_Player::tintLabels(engine::Color c) {
  if (auto* t = text_Balance.get()) t->setColor(c);
  if (auto* t = text_Name.get()) t->setColor(c);
  if (auto* i = image_coloredCoin.get()) i->setColor(c);
  if (auto* i = rawImage_Profile.get()) i->setColor(c);
}

void MP_Player::gui_grayOutPlayer() {
  tintLabels({0.5f, 0.5f, 0.5f, 1});
}

void MP_Player::gui_undoGrayOutPlayer() {
  tintLabels({1, 1, 1, 1});
}

void MP_Player::HandleOnMPStateChange() {
  switch (state()) {
    case MPGameState::SETPLAYERS:
    case MPGameState::BETTING:
      // Takes down the last turn's win and puts the joined line back in its place.
      if (auto* holder = winAmountTextObject.get()) holder->setActive(false);
      if (auto* t = joinedText.get()) t->gameObject().setActive(true);
      break;
    case MPGameState::GAMEOVER:
      payout();
      break;
    default:
      break;
  }
}

void MP_Player::payout() {
  // The face counts are complete by now, since GAMEOVER is set only after the last reveal.
  const rules::Payout p = rules::payout(MP_Manager::finalResult(), stakes());
  const int64_t win = p.win, back = p.back;
  if (win >= 1) {
    if (auto* holder = winAmountTextObject.get()) holder->setActive(true);
    if (auto* t = joinedText.get()) t->gameObject().setActive(false);  // the win takes its line
    if (auto* t = winAmountText.get()) t->setText("+" + std::to_string(win));
  }
  // Both parts reach the balance though only the win is shown on the label; win is 64-bit, so the
  // sum cannot wrap before it is saturated.
  playersBalance = StaticVar_Global::saturate(playersBalance + win + back);
  gui_updateBalance();
}

}  // namespace game
