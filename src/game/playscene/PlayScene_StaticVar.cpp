/*
 * Holds the turn data's resets and the checks made on it before a bet or a payout. Sums and
 * comparisons with the wallet are done in 64 bits, so doubling a large total cannot overflow.
 */
#include "game/playscene/PlayScene_StaticVar.hpp"

#include "game/rules/FacePays.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

int32_t PlayScene_StaticVar::getTotalBetAmount() {
  int64_t total = 0;
  for (int32_t b : betAmount())
    total += b;
  return StaticVar_Global::saturate(total);
}

void PlayScene_StaticVar::resetVariableAtBeginning() {
  diceValueArray().fill(0);
  totalDiceOccurances().fill(0);
  betAmount().fill(0);
  totalWinInEach().fill(0);
  netWin() = 0;
  turnNet() = 0;
  totalReturningBetAmount() = 0;
  totalNumbersOfCoinAnimationCompleted() = 0;
}

// Keeps the stakes so the same bet can be played again; with the counts at zero, no face pays
// until new dice are counted.
void PlayScene_StaticVar::resetBeforeSpin() {
  netWin() = 0;
  totalDiceOccurances().fill(0);
  totalWinInEach().fill(0);
  totalNumbersOfCoinAnimationCompleted() = 0;
}

bool PlayScene_StaticVar::canPlace2XBet() {
  // Strictly more than double is needed: with 100 staked, a balance of 200 is refused and 201
  // passes.
  return int64_t(StaticVar_Global::currentBalance()) > 2 * int64_t(getTotalBetAmount());
}

bool PlayScene_StaticVar::facePays(size_t face) {
  return face < 6 && rules::facePays(totalDiceOccurances()[face], betAmount()[face]);
}

bool PlayScene_StaticVar::canRePlay() {
  return int64_t(StaticVar_Global::currentBalance()) >= int64_t(getTotalBetAmount());
}

}  // namespace game
