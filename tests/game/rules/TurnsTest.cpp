// Each table's turn as a value: drawn in the order its table shows it, from any source, and
// settled by the table's rule; no scene runs.
#include <gtest/gtest.h>

#include <climits>
#include <deque>

#include "game/rules/Turns.hpp"

namespace {

using namespace game::rules;

// A source that gives these values in turn and counts what was asked of it.
struct Script {
  std::deque<int> values;
  int asked = 0;
  Draw draw() {
    return [this](int n) {
      ++asked;
      EXPECT_EQ(n, kFaces);
      int v = values.empty() ? 0 : values.front();
      if (!values.empty()) values.pop_front();
      return v;
    };
  }
};

TEST(TurnsTest, EachTurnIsDrawnInTheOrderItsTableShowsIt) {
  Script dice{{3, 1, 4, 1, 5, 9}};  // a value that is no face reads as the first face
  ClassicThrow thrown = throwClassic({10, 0, 0, 0, 0, 5}, dice.draw());
  EXPECT_EQ(thrown.dice, (Dice{3, 1, 4, 1, 5, 0}));
  EXPECT_EQ(thrown.stakes, (Stakes{10, 0, 0, 0, 0, 5}));
  EXPECT_EQ(dice.asked, 6);

  // Column by column, left to right: the symbol above the window, then the rows top to bottom.
  Script cells;
  for (int v = 0; v < 20; ++v)
    cells.values.push_back(v % 6);
  SlotSpin spin = spinSlot(2, 25, cells.draw());
  EXPECT_EQ(cells.asked, 20);
  EXPECT_EQ(spin.above, (std::array<int, 5>{0, 4, 2, 0, 4}));
  EXPECT_EQ(spin.grid[0], (std::array<int, 5>{1, 5, 3, 1, 5}));
  EXPECT_EQ(spin.grid[2], (std::array<int, 5>{3, 1, 5, 3, 1}));
  EXPECT_EQ(spin.face, 2);
  EXPECT_EQ(spin.stake, 25);

  // Reel by reel: the symbol above, then the face.
  Script reels{{5, 0, 5, 1, 5, 2, 5, 3, 5, 4, 5, 5}};
  BankTurn bank = spinBank({{1, 0, 0, 0, 0, 0}}, reels.draw());
  EXPECT_EQ(bank.reels, (Dice{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(bank.above, (Dice{5, 5, 5, 5, 5, 5}));
  EXPECT_EQ(bank.seats.size(), 1u);
}

TEST(TurnsTest, EachTurnSettlesByItsTablesRule) {
  // The classic payout of the turn's own dice and stakes.
  const Payout p = settle(ClassicThrow{{10, 0, 0, 0, 0, 5}, {0, 0, 0, 3, 5, 1}});
  EXPECT_EQ(p.win, 30);
  EXPECT_EQ(p.back, 10);
  EXPECT_EQ(p.net(), 25);

  struct SlotCase {
    const char* what;
    SlotGrid grid;
    int face;
    int64_t stake;
    int factor;
    std::vector<int> paying;
    int64_t win;
  };
  // clang-format off
  const SlotCase slots[] = {
      {"three on the top row", {{{0, 0, 0, 5, 4}, {1, 2, 3, 4, 5}, {2, 3, 4, 5, 1}}}, 0, 10, 5, {0}, 50},
      {"no line with two", {{{0, 1, 2, 3, 4}, {5, 1, 2, 3, 4}, {1, 5, 2, 3, 4}}}, 0, 10, 0, {}, 0},
      {"every cell: fifty-two times", {{{3, 3, 3, 3, 3}, {3, 3, 3, 3, 3}, {3, 3, 3, 3, 3}}}, 3, 500, 52,
       {0, 1, 2, 3, 4}, 26000},
      {"a stake below zero is none", {{{0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}}, 0, -5, 16, {0, 3}, 0},
      {"the largest stake is held at 32 bits", {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}, 0,
       INT64_MAX, 52, {0, 1, 2, 3, 4}, 52 * int64_t(INT32_MAX)},
      {"a face that is none counts nowhere", {{{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}}, 6, 10, 0,
       {}, 0},
  };
  // clang-format on
  for (const SlotCase& c : slots) {
    SlotSpin spin;
    spin.grid = c.grid;
    spin.face = c.face;
    spin.stake = c.stake;
    const SlotSettlement s = settle(spin);
    EXPECT_EQ(s.factor, c.factor) << c.what;
    EXPECT_EQ(s.payingLines, c.paying) << c.what;
    EXPECT_EQ(s.win, c.win) << c.what;
    EXPECT_EQ(s.net(), c.win - s.staked) << c.what;
  }

  // The bank settles with each seat on its own stakes: what one seat loses pays no other.
  BankTurn bank{{{0, 20, 0, 0, 0, 0}, {0, 0, 10, 0, 0, 0}}, {1, 1, 5, 2, 4, 0}, {}};
  const BankSettlement b = settle(bank);
  EXPECT_EQ(b.paid, 40);
  EXPECT_EQ(b.collected, 10);
  EXPECT_EQ(b.net(), -30);
  EXPECT_EQ(settle(BankTurn{{}, {1, 1, 1, 1, 1, 1}, {}}).net(), 0) << "no seats, nothing moves";
}

}  // namespace
