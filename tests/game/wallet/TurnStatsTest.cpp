// A table's statistics as stored: sums that hold at the extremes, the chart's last hundred turns,
// and a damaged text read as no turns.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/wallet/TurnStats.hpp"
#include "support/GameFixture.hpp"

namespace {

using game::TableStats;
using game::TurnRecord;
using game::TurnStats;

TurnRecord turn(int64_t coins, int64_t stake = 10) {
  TurnRecord t;
  t.stakes = {stake, 0, 0, stake, 0, 0};
  t.coins = coins;
  return t;
}

class TurnStatsTest : public testing_support::GameTest {};

TEST_F(TurnStatsTest, TurnsAddUpAndTheChartKeepsTheStartAndTheLastHundredWallets) {
  TableStats s;
  int64_t wallet = 1000;
  for (int i = 0; i < 150; ++i) {
    const int64_t coins = i % 3 == 0 ? 40 : -20;
    wallet += coins;
    s = TurnStats::add(s, turn(coins), wallet);
    if (i == 0) {
      EXPECT_EQ(s.wallets, (std::vector<int64_t>{1000, 1040})) << "where it started, then after";
    }
  }
  EXPECT_EQ(s.turns, 150);
  EXPECT_EQ(s.staked, 150 * 20);
  EXPECT_EQ(s.net, 50 * 40 - 100 * 20);
  EXPECT_EQ(s.biggestWin, 40);
  ASSERT_EQ(s.wallets.size(), TurnStats::kCharted + 1);
  EXPECT_EQ(s.wallets.back(), wallet);
  EXPECT_EQ(s.wallets.front(), 1000 + 17 * 40 - 33 * 20) << "the wallet before the oldest turn charted";
  EXPECT_EQ(TurnStats::decode(TurnStats::encode(s)), s);
}

TEST_F(TurnStatsTest, SumsHoldAtTheExtremesAndReadBack) {
  TableStats s;
  s = TurnStats::add(s, turn(INT64_MAX, INT64_MAX), INT32_MAX);
  s = TurnStats::add(s, turn(INT64_MAX, INT64_MAX), INT32_MAX);
  EXPECT_EQ(s.staked, INT64_MAX) << "held at the top, never wrapped";
  EXPECT_EQ(s.net, INT64_MAX);
  s = TurnStats::add(s, turn(INT64_MIN, 1), INT32_MIN);
  EXPECT_EQ(s.turns, 3);
  EXPECT_EQ(s.biggestWin, INT64_MAX);
  EXPECT_EQ(TurnStats::decode(TurnStats::encode(s)), s);
}

TEST_F(TurnStatsTest, ADamagedTextReadsAsNoTurns) {
  const char* damaged[] = {
      "",
      "1;3;60;-20;40",                      // no wallets field
      "2;3;60;-20;40;1000,980",             // another version
      "1;3;6x;-20;40;1000,980",             // not a number
      "1;-3;60;-20;40;1000,980",            // turns below zero
      "1;3;60;-20;-40;1000,980",            // a biggest win below zero
      "1;3;60;-20;40;1000,,980",            // an empty list item
      "1;3;60;-20;40;1000;980",             // a field too many
      "1;3;99999999999999999999;0;0;1000",  // out of range
  };
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    EXPECT_EQ(TurnStats::decode(text), TableStats{});
  }
  std::string tooLong = "1;1;1;1;1;0";
  for (size_t i = 0; i <= TurnStats::kCharted; ++i)
    tooLong += ",0";
  EXPECT_EQ(TurnStats::decode(tooLong), TableStats{}) << "more wallets than are ever charted";
}

}  // namespace
