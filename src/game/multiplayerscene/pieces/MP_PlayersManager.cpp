/*
 * Keeps five seats filled with computer players and sends out their stakes as chips. awake() works
 * out the screen points and shuffles the roster before start() fills the seats from both; after
 * that the game state drives the work, SETPLAYERS clearing the table and BETTING starting at seat
 * 0. placeBet() handles one seat and leaves the next turn to the landing of its chips, unless it
 * sent none. The chip list links placeBet(), onGUI() and clearAllBetAmount(), and chips() lends it
 * to MP_ResultShow.
 */
#include "game/multiplayerscene/pieces/MP_PlayersManager.hpp"

#include <numeric>

#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/multiplayerscene/MP_StaticVar.hpp"
#include "game/multiplayerscene/pieces/MP_AnimatedBetAmount.hpp"
#include "game/multiplayerscene/pieces/MP_BetAppearingLocationManager.hpp"
#include "game/multiplayerscene/pieces/MP_Player.hpp"
#include "game/multiplayerscene/pieces/MP_RemovePlayer.hpp"

namespace game {

void MP_PlayersManager::awake() {
  betAmountObjectList.clear();
  setWorldPointToScreenPlayersPosition();
  for (auto& seat : players)
    seat = nullptr;
  // Roster indices in random order: walking through them brings up no profile twice until the
  // whole list is used.
  randomizePlayerInt.resize(mP_PlayerProfiles.size());
  std::iota(randomizePlayerInt.begin(), randomizePlayerInt.end(), 0);
  MP_StaticVar::ShuffleArray(randomizePlayerInt);
}

void MP_PlayersManager::start() {
  randomPlayerCounter = 0;
  // The count belongs to the process, not to this object, so a value left by an earlier table must
  // be reset.
  totalNumberOfPlayersBet() = 0;
  for (int seat = 0; seat < MP_StaticVar::totalPlayers; ++seat)
    addPlayers(seat);
}

void MP_PlayersManager::onGUI() {
  setWorldPointToScreenPlayersPosition();
  for (size_t i = 0; i < players.size(); ++i) {
    auto* g = players[i].get();
    auto* p = g ? g->getComponent<MP_Player>() : nullptr;
    auto* rt = g ? g->getComponent<engine::RectTransform>() : nullptr;
    // A player not yet marked as seated is left alone, or this pass would override its walk in.
    if (p && rt && p->seated) rt->setScreenPosition(playersPosition[i]);
  }
  // Chips that have landed stay on their spots; one in flight follows its own.
  for (const auto& chipObject : betAmountObjectList) {
    auto* g = chipObject.get();
    auto* chip = g ? g->getComponent<MP_AnimatedBetAmount>() : nullptr;
    auto* rt = g ? g->getComponent<engine::RectTransform>() : nullptr;
    if (!chip || !rt || chip->enabled()) continue;
    // MP_ResultShow nulls landingSpot before sliding a chip to the bank, which keeps this pass
    // from pulling it back.
    if (auto* spot = chip->landingSpot.get())
      rt->setScreenPosition(MP_BetAppearingLocationManager::onScreen(*spot));
  }
}

void MP_PlayersManager::setWorldPointToScreenPlayersPosition() {
  auto* cam = engine::Camera::main();
  // Without a camera, or for a seat with no world object, the last known points stay in use.
  if (!cam) return;
  for (size_t i = 0; i < 5; ++i) {
    if (auto* w = playersWorldPosition[i].get()) {
      engine::Vec3 p = cam->worldToScreenPoint(w->transform().position());
      playersPosition[i] = {p.x, p.y};
    }
    if (auto* w = playersRemoveFinalPositionWorld[i].get()) {
      engine::Vec3 p = cam->worldToScreenPoint(w->transform().position());
      playersRemoveFinalPosition[i] = {p.x, p.y};
    }
  }
}

void MP_PlayersManager::addPlayers(int seat) {
  if (seat < 0 || seat >= 5 || mP_PlayerProfiles.empty()) return;
  engine::GameObject* g = engine::instantiate(playerTemplate, NEED(canvas));
  g->name = "Seat" + std::to_string(seat);
  players[size_t(seat)] = g;
  if (auto* rt = g->getComponent<engine::RectTransform>())
    rt->setScreenPosition(playersPosition[size_t(seat)]);
  auto* p = g->getComponent<MP_Player>();
  if (!p) return;
  p->playersId = seat;
  // The exit point is copied as it stands at seating; MP_RemovePlayer measures its speed from it
  // once enabled.
  if (auto* r = p->mP_RemovePlayer.get()) r->finalPosition = playersRemoveFinalPosition[size_t(seat)];
  // Raised before use, so with 8 profiles the first five seats take shuffled entries 1 to 5, and
  // entry 0 comes up at count 8, as 8 % 8 = 0.
  ++randomPlayerCounter;
  size_t n = randomizePlayerInt.size();
  p->mP_PlayerProfile = mP_PlayerProfiles[size_t(randomizePlayerInt[size_t(randomPlayerCounter) % n])];
  if (auto* coin = p->image_coloredCoin.get()) coin->setSprite(coloredCoins[size_t(seat)]);
}

void MP_PlayersManager::placeBet(int seat) {
  if (seat < 0 || seat >= 5) return;
  auto* p = players[size_t(seat)] ? players[size_t(seat)]->getComponent<MP_Player>() : nullptr;
  if (!p) return;
  p->setPlayersBetAmount();
  // Matters for seat 4 alone, the last to bet: whether its stakes are spread over more than one
  // face.
  bool twoFaced = false;
  if (seat == 4) {
    int faces = 0;
    for (int s : p->playersBetAmount)
      faces += s > 0;
    twoFaced = faces > 1;
    engine::DevLog::info("Total Bet Number = " + std::to_string(faces));
  }
  bool first = true, lastSeen = false;
  int sent = 0;
  for (size_t f = 0; f < 6; ++f) {
    int stake = p->playersBetAmount[f];
    if (stake < 1) continue;
    p->decreaseBalance(stake);
    engine::GameObject* chip = engine::instantiate(betAmountTemplate, NEED(canvas));
    chip->name = "Chip" + std::to_string(seat) + "_" + std::to_string(f);
    engine::GameObject* coin = p->getColoredCoinTransform();
    auto* rt = chip->getComponent<engine::RectTransform>();
    if (coin && rt)
      if (auto* from = coin->getComponent<engine::RectTransform>())
        rt->setScreenPosition(from->screenPosition());
    auto* a = chip->getComponent<MP_AnimatedBetAmount>();
    auto* area = mP_BetAppearingLocationManager[f].get();
    if (a) {
      a->mP_PlayersManager = this;
      a->betOfPlayerId = seat;
      if (area) {
        a->rotationDestination = area->currentTransform;
        a->landingSpot = area->takeSpot();
        if (auto* spot = a->landingSpot.get())
          a->finalPosition = MP_BetAppearingLocationManager::onScreen(*spot);
      }
      if (auto* img = a->image_coinImage.get()) img->setSprite(coloredCoins[size_t(seat)]);
      // Marks a chip of the last seat that may open the spin. One face staked: its chip has the
      // flag. Faces 1 and 3 staked: chip 1 goes without, lastSeen then turns true, and chip 3 has
      // it. Seats 0 to 3 never set it.
      a->allowSpinFlag = (seat == 4 && !twoFaced) || lastSeen;
      a->betAmount = stake;
      a->betAmountDiceId = int(f);
      a->isFirstBetOfThePlayer = first;
    }
    // Listed even when it lacks the chip component, so that clearAllBetAmount() still destroys it.
    betAmountObjectList.push_back(chip);
    lastSeen = lastSeen || (seat == 4 && twoFaced);
    first = false;
    ++sent;
  }
  // A seat whose stakes all came out as nothing sends no chip, and no landing would move the
  // betting on: it passes, and the next seat bets (after seat 4, spinning is allowed).
  if (sent == 0) {
    if (seat < 4) {
      // If seat 2 stakes nothing, the turn becomes 3 before seat 3 bets. The calls nest no deeper
      // than seat 4.
      totalNumberOfPlayersBet() = seat + 1;
      placeBet(seat + 1);
    } else {
      mP_GameStateManager->SetGameState(MPGameState::ALLOW_SPIN);
    }
  }
}

void MP_PlayersManager::clearAllBetAmount() {
  totalNumberOfPlayersBet() = 0;
  for (auto& chip : betAmountObjectList)
    if (auto* g = chip.get()) engine::World::get().destroy(g);
  betAmountObjectList.clear();
  for (auto& area : mP_BetAppearingLocationManager)
    if (auto* a = area.get()) a->resetCounter();
}

void MP_PlayersManager::removeLowBalancePlayers() {
  int replaced = 0;
  for (int seat = 0; seat < 5; ++seat) {
    auto* p = players[size_t(seat)] ? players[size_t(seat)]->getComponent<MP_Player>() : nullptr;
    // A balance exactly at the threshold keeps its seat.
    if (!p || p->playersBalance >= MP_StaticVar::lowBalanceThreshold) continue;
    p->animateAndDestroyPlayer();
    // The leaver shares the canvas with its successor while walking out, so "Seat2" becomes
    // "Seat2Leaving" and the plain name is the newcomer's.
    p->gameObject().name += "Leaving";
    players[size_t(seat)] = nullptr;
    --MP_StaticVar::counterPlayersInFinalPosition();
    addPlayers(seat);
    ++replaced;
  }
  // With nobody replaced there is no walk in to wait for, so betting starts here; otherwise the
  // state is left as it is.
  if (replaced == 0) mP_GameStateManager->SetGameState(MPGameState::BETTING);
}

void MP_PlayersManager::HandleOnMPStateChange() {
  switch (state()) {
    case MPGameState::SETPLAYERS:
      // Comes first because the next call may switch to BETTING, which needs an empty chip list
      // and reset landing areas.
      clearAllBetAmount();
      removeLowBalancePlayers();
      break;
    case MPGameState::BETTING:
      placeBet(0);
      break;
    default:
      break;
  }
}

}  // namespace game
