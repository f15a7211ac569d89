/*
 * Carries a spin from its draw to the lit cells. decide() fills the spin and its grid as the stake
 * is taken, and calculateTotalWin() settles that same spin after the last reveal. GAMEOVER must be
 * announced only after that, because its handlers read the counts and the win settled here.
 */
#include "game/slotmachine/Slot_ResultManager.hpp"

#include <cstdint>

#include "game/slotmachine/Slot_Manager.hpp"
#include "game/slotmachine/Slot_ResultTile.hpp"
#include "game/slotmachine/Slot_RewardLinesManager.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "game/wallet/TurnValues.hpp"

namespace game {

void Slot_ResultManager::decide() {
  spin = rules::spinSlot(Slot_Manager::betOnDice(), Slot_Manager::betSize(), gameDraw());
  finalResultArray = spin.grid;
}

void Slot_ResultManager::calculateTotalWin() {
  const rules::SlotSettlement settled = rules::settle(spin);
  totalWinsOnCurrentBet = settled.counts;
  multiplyingFactor() = settled.factor;
  // Held in range: at most 52 times the largest stake today, but the stake is data.
  totalWinAmount() = StaticVar_Global::saturate(settled.win);
  // Before the win is paid, with the stake out of the wallet.
  walletFull() = StaticVar_Global::roomFor(totalWinAmount()) < totalWinAmount();
}

void Slot_ResultManager::lightBetFace() {
  // Read from the manager, not the spin: the bet-on button is disabled while the reels roll, so
  // the face is still the one drawn for.
  const int face = Slot_Manager::betOnDice();
  for (size_t c = 0; c < columns.size(); ++c) {
    Slot_ResultTile* tile = columns[c].get();
    if (!tile) continue;
    // Sprite 0 is the unscored symbol above, so grid row 0 colours sprite 1 and row 2 sprite 3.
    for (size_t r = 0; r < size_t(kRows); ++r)
      if (auto* cell = tile->resultSprites[r + 1].get())
        cell->setColor(finalResultArray[r][c] == face ? engine::Color::white() : kDimmedCell);
  }
}

void Slot_ResultManager::HandleOnStateChange() {
  switch (state()) {
    case Slot_GameState::GAMEOVER:
      lightBetFace();
      if (auto* lines = NEED(slot_RewardLinesManager)) lines->drawRewardLines(totalWinsOnCurrentBet);
      break;
    case Slot_GameState::SPINNING:
      if (auto* lines = NEED(slot_RewardLinesManager)) lines->disableAllRewardLines();
      totalWinsOnCurrentBet.fill(0);
      break;
    case Slot_GameState::START:
      break;
  }
}

}  // namespace game
