#pragma once
#include <array>

#include "engine/base/Math.hpp"
#include "engine/base/ProcessState.hpp"
#include "engine/base/Ref.hpp"
#include "game/rules/Turns.hpp"
#include "game/slotmachine/Slot_Subscriber.hpp"
#include "game/wallet/TurnHistory.hpp"

namespace game {

class Slot_RewardLinesManager;
class Slot_ResultTile;

// Holds the spin decided at the press, and shows its settlement once the reels have stopped: the
// lines' counts, the win and the cells that count.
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
  // The spin under way or last spun, drawn whole when the spin was bought; its journal's ticket.
  rules::SlotSpin spin;
  uint64_t journalTicket = 0;
  Grid finalResultArray{};
  std::array<int, kLines> totalWinsOnCurrentBet{};
  // The stopped columns, by column, so the cells of the face bet on can be lit.
  std::array<engine::Ref<Slot_ResultTile>, kColumns> columns;
  // How the cells of other faces are drawn once the reels stop: what counts stands out.
  static constexpr engine::Color kDimmedCell{0.38f, 0.38f, 0.4f, 1};

  // The spin is bought: its whole grid is drawn now, at the stake and face chosen.
  void decide();
  // Every column has stopped: the decided spin's settlement becomes what the machine shows.
  void calculateTotalWin();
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
