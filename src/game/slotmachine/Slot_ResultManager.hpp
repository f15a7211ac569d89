#pragma once
#include <array>

#include "engine/base/Math.hpp"
#include "engine/base/ProcessState.hpp"
#include "engine/base/Ref.hpp"
#include "game/rules/SlotLines.hpp"
#include "game/slotmachine/Slot_Subscriber.hpp"
#include "game/wallet/TurnHistory.hpp"

namespace game {

class Slot_RewardLinesManager;
class Slot_ResultTile;

// Counts the stopped grid along the five pay lines for the face bet on and works out the win.
class Slot_ResultManager : public Slot_Subscriber {
 public:
  static constexpr int kRows = PayLines::kRows, kColumns = PayLines::kColumns, kLines = PayLines::kLines;
  using Grid = rules::SlotGrid;
  using LineCells = PayLines::LineCells;  // (row, column)

  // The last evaluation, kept until the next one.
  static int& totalWinAmount() { return data().totalWinAmount; }
  static int& multiplyingFactor() { return data().multiplyingFactor; }
  // The wallet has no room for the whole win: it is at its top.
  static bool& walletFull() { return data().walletFull; }

  engine::Ref<Slot_RewardLinesManager> slot_RewardLinesManager;
  Grid finalResultArray{};
  LineCells lineRewardPositionCoordinates = PayLines::kCells;
  std::array<int, kLines> totalWinsOnCurrentBet{};
  // The stopped columns, by column, so the cells of the face bet on can be lit.
  std::array<engine::Ref<Slot_ResultTile>, kColumns> columns;
  // How the cells of other faces are drawn once the reels stop: what counts stands out.
  static constexpr engine::Color kDimmedCell{0.38f, 0.38f, 0.4f, 1};

  // The grid hook: a column's visible cell, face index or -1 for a picture that is no face.
  void recordCell(int row, int column, int face);
  void checkResult();
  void calculateTotalWin();
  // The finished spin for the table's history: the stake on the face bet on, the grid, the lines
  // that paid and the coins it changed (the win less the stake).
  TurnRecord turnRecord() const;
  void HandleOnStateChange() override;

 private:
  void lightBetFace();

  struct Data {
    int totalWinAmount = 0;
    int multiplyingFactor = 0;
    bool walletFull = false;
  };
  static Data& data() { return engine::processWide<Data>(); }
};

}  // namespace game
