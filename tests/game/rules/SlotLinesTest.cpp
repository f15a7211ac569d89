// The slot machine's lines and factor, as cases: no scene runs.
#include <gtest/gtest.h>

#include "game/rules/SlotLines.hpp"

namespace {

using game::rules::LineCounts;
using game::rules::lineCounts;
using game::rules::slotFactor;
using game::rules::SlotGrid;

SlotGrid filled(int face) {
  SlotGrid g{};
  for (auto& row : g)
    row.fill(face);
  return g;
}

TEST(SlotLinesTest, EachGridCountsAlongTheFiveLinesAndAddsTheirValues) {
  SlotGrid middleRow = filled(1);
  middleRow[1].fill(4);
  SlotGrid twoOnTheTopRow = filled(0);
  // The two cells are not neighbours, yet count as two on the top row; one V line meets just one
  // of them, which is worth nothing.
  twoOnTheTopRow[0][0] = twoOnTheTopRow[0][3] = 5;
  SlotGrid noFaces = filled(-1);
  struct Case {
    const char* what;
    SlotGrid grid;
    int face;
    LineCounts counts;
    int factor;
  };
  const Case cases[] = {
      {"a grid of one face: the largest win", filled(2), 2, {5, 5, 5, 5, 5}, 3 * 14 + 2 * 5},
      {"the face nowhere", filled(2), 3, {0, 0, 0, 0, 0}, 0},
      {"the middle row: straight five, both V lines two", middleRow, 4, {0, 5, 0, 2, 2}, 14 + 2 + 2},
      {"two on one line: the smallest win", twoOnTheTopRow, 5, {2, 0, 0, 1, 0}, 2},
      {"cells that are no face never match", noFaces, 0, {0, 0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(lineCounts(c.grid, c.face), c.counts) << c.what;
    EXPECT_EQ(slotFactor(c.counts), c.factor) << c.what;
  }
}

TEST(SlotLinesTest, StraightLinesPayMoreThanBentOnesAndNoLinePaysBelowTwo) {
  using game::rules::lineValue;
  // Indexed by the count: three on a line is worth 5 if straight, 3 if bent.
  const int straight[] = {0, 0, 2, 5, 10, 14}, bent[] = {0, 0, 2, 3, 4, 5};
  for (int n = 0; n <= 5; ++n) {
    for (int line : {0, 1, 2})
      EXPECT_EQ(lineValue(line, n), straight[n]) << "line " << line << ", " << n;
    for (int line : {3, 4})
      EXPECT_EQ(lineValue(line, n), bent[n]) << "line " << line << ", " << n;
  }
  EXPECT_EQ(lineValue(0, -1), 0);
  EXPECT_EQ(lineValue(0, 6), 0);
  // 52 is the factor of a grid of one face, 3 x 14 + 2 x 5.
  EXPECT_EQ(game::rules::slotWin(52, 500), 26000);
}

}  // namespace
