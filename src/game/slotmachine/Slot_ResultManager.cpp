#include "game/slotmachine/Slot_ResultManager.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

#include "game/global/StaticVar_Global.hpp"
#include "game/slotmachine/Slot_Manager.hpp"
#include "game/slotmachine/Slot_RewardLinesManager.hpp"

namespace game {

int Slot_ResultManager::lineValue(int line, int n) {
  if (n < 0 || n >= int(kStraightLineValue.size())) return 0;
  return line < 3 ? kStraightLineValue[size_t(n)] : kBentLineValue[size_t(n)];
}

const Slot_ResultManager::Odds& Slot_ResultManager::odds() {
  // Every pattern of cells that show the face, weighed by its chance: 2^15 patterns.
  static const Odds computed = [] {
    constexpr int kCells = kRows * kColumns;
    constexpr double p = 1.0 / 6.0;
    Odds o{0, 0};
    for (uint32_t pattern = 0; pattern < (1u << kCells); ++pattern) {
      int shown = std::popcount(pattern);
      double chance = std::pow(p, shown) * std::pow(1 - p, kCells - shown);
      int factor = 0;
      for (int line = 0; line < kLines; ++line) {
        int n = 0;
        for (const auto& [row, column] : kPayLines[size_t(line)])
          n += int(pattern >> (row * kColumns + column) & 1u);
        factor += lineValue(line, n);
      }
      o.meanFactor += chance * factor;
      if (factor > 0) o.winChance += chance;
    }
    return o;
  }();
  return computed;
}

void Slot_ResultManager::recordCell(int row, int column, int face) {
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return;
  finalResultArray[size_t(row)][size_t(column)] = face;
}

void Slot_ResultManager::checkResult() {
  for (size_t line = 0; line < kLines; ++line)
    for (const auto& [row, column] : lineRewardPositionCoordinates[line])
      if (finalResultArray[size_t(row)][size_t(column)] == Slot_Manager::betOnDice())
        ++totalWinsOnCurrentBet[line];
}

void Slot_ResultManager::calculateTotalWin() {
  totalWinAmount() = 0;
  multiplyingFactor() = 0;
  int factor = 0;
  for (int line = 0; line < kLines; ++line) {
    int n = totalWinsOnCurrentBet[size_t(line)];
    if (n < 2) continue;
    factor += lineValue(line, n);
    multiplyingFactor() = factor;
  }
  // Wide, then held in range: at most 52 times the largest stake today, but the stake is data.
  totalWinAmount() = StaticVar_Global::saturate(int64_t(factor) * Slot_Manager::betSize());
}

TurnRecord Slot_ResultManager::turnRecord() const {
  TurnRecord t;
  int face = Slot_Manager::betOnDice();
  if (face >= 0 && size_t(face) < t.stakes.size()) t.stakes[size_t(face)] = Slot_Manager::betSize();
  for (const auto& row : finalResultArray)
    t.faces.insert(t.faces.end(), row.begin(), row.end());
  for (int line = 0; line < kLines; ++line)
    if (lineValue(line, totalWinsOnCurrentBet[size_t(line)]) > 0) t.payingLines.push_back(line);
  t.coins = int64_t(totalWinAmount()) - Slot_Manager::betSize();
  return t;
}

void Slot_ResultManager::HandleOnStateChange() {
  switch (state()) {
    case Slot_GameState::GAMEOVER:
      if (auto* lines = need(slot_RewardLinesManager, "slot_RewardLinesManager"))
        lines->drawRewardLines(totalWinsOnCurrentBet);
      break;
    case Slot_GameState::SPINNING:
      if (auto* lines = need(slot_RewardLinesManager, "slot_RewardLinesManager"))
        lines->disableAllRewardLines();
      totalWinsOnCurrentBet.fill(0);
      break;
    case Slot_GameState::START:
      break;
  }
}

}  // namespace game
