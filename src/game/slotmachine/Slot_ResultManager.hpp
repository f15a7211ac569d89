#pragma once
#include <array>

#include "engine/core/ProcessState.hpp"
#include "engine/core/Ref.hpp"
#include "game/global/PayLines.hpp"
#include "game/global/TurnHistory.hpp"
#include "game/slotmachine/Slot_Subscriber.hpp"

namespace game {

class Slot_RewardLinesManager;

// Counts the stopped grid along the five pay lines for the face bet on and works out the win.
class Slot_ResultManager : public Slot_Subscriber {
 public:
  static constexpr int kRows = PayLines::kRows, kColumns = PayLines::kColumns, kLines = PayLines::kLines;
  using Grid = std::array<std::array<int, kColumns>, kRows>;
  using LineCells = PayLines::LineCells;  // (row, column)
  static constexpr LineCells kPayLines = PayLines::kCells;
  // What a line adds to the factor with n cells (index) showing the face; bent lines pay less.
  static constexpr std::array<int, 6> kStraightLineValue = {0, 0, 2, 5, 10, 14};
  static constexpr std::array<int, 6> kBentLineValue = {0, 0, 2, 3, 4, 5};
  static int lineValue(int line, int n);
  // What the rules give over every grid, each cell the bet-on face one time in six: the mean
  // factor (the mean return per coin staked) and the chance a spin wins anything.
  struct Odds {
    double meanFactor;
    double winChance;
  };
  static const Odds& odds();

  // The last evaluation, kept until the next one.
  static int& totalWinAmount() { return data().totalWinAmount; }
  static int& multiplyingFactor() { return data().multiplyingFactor; }

  engine::Ref<Slot_RewardLinesManager> slot_RewardLinesManager;
  Grid finalResultArray{};
  LineCells lineRewardPositionCoordinates = kPayLines;
  std::array<int, kLines> totalWinsOnCurrentBet{};

  // The grid hook: a column's visible cell, face index or -1 for a picture that is no face.
  void recordCell(int row, int column, int face);
  void checkResult();
  void calculateTotalWin();
  // The finished spin for the table's history: the stake on the face bet on, the grid, the lines
  // that paid and the coins it changed (the win less the stake).
  TurnRecord turnRecord() const;
  void HandleOnStateChange() override;

 private:
  struct Data {
    int totalWinAmount = 0;
    int multiplyingFactor = 0;
  };
  static Data& data() { return engine::processWide<Data>(); }
};

}  // namespace game
