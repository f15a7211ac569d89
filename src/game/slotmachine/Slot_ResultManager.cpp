/*
 * Turns the grid of a stopped spin into line counts, a factor, a win and a history record. Cells
 * arrive one by one through recordCell; checkResult then counts them and calculateTotalWin prices
 * the counts, in that order. The win is process-wide, so the credit and auto-spin read it without
 * a reference to this object. Entering SPINNING clears the counts, and GAMEOVER draws from them.
 */
#include "game/slotmachine/Slot_ResultManager.hpp"

#include <cstdint>

#include "game/slotmachine/Slot_Manager.hpp"
#include "game/slotmachine/Slot_ResultTile.hpp"
#include "game/slotmachine/Slot_RewardLinesManager.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

void Slot_ResultManager::recordCell(int row, int column, int face) {
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return;
  finalResultArray[size_t(row)][size_t(column)] = face;
}

void Slot_ResultManager::checkResult() {
  auto counts = rules::lineCounts(finalResultArray, Slot_Manager::betOnDice(), lineRewardPositionCoordinates);
  // Counts are added to what is there, so they must be zero when a spin is evaluated.
  for (size_t line = 0; line < kLines; ++line)
    totalWinsOnCurrentBet[line] += counts[line];
}

// Has to finish before GAMEOVER is announced, because the credit pays totalWinAmount on that
// change. With room for 30 coins and a win of 50, walletFull becomes true.
void Slot_ResultManager::calculateTotalWin() {
  multiplyingFactor() = rules::slotFactor(totalWinsOnCurrentBet);
  // Held in range: at most 52 times the largest stake today, but the stake is data.
  totalWinAmount() = StaticVar_Global::saturate(rules::slotWin(multiplyingFactor(), Slot_Manager::betSize()));
  // Before the win is paid, with the stake out of the wallet.
  walletFull() = StaticVar_Global::roomFor(totalWinAmount()) < totalWinAmount();
}

TurnRecord Slot_ResultManager::turnRecord() const {
  TurnRecord t;
  int face = Slot_Manager::betOnDice();
  if (face >= 0 && size_t(face) < t.stakes.size()) t.stakes[size_t(face)] = Slot_Manager::betSize();
  for (const auto& row : finalResultArray)
    t.faces.insert(t.faces.end(), row.begin(), row.end());
  // A line is listed by its worth, not its count: one whose count earns nothing is left out.
  for (int line = 0; line < kLines; ++line)
    if (rules::lineValue(line, totalWinsOnCurrentBet[size_t(line)]) > 0) t.payingLines.push_back(line);
  // A stake of 25 that wins nothing records -25.
  t.coins = int64_t(totalWinAmount()) - Slot_Manager::betSize();
  return t;
}

void Slot_ResultManager::lightBetFace() {
  const int face = Slot_Manager::betOnDice();
  for (size_t c = 0; c < columns.size(); ++c) {
    Slot_ResultTile* tile = columns[c].get();
    if (!tile) continue;
    // Sprite 0 has no row in the grid, so row r is sprite r + 1.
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
