// The face-pays rule and the classic payout, as cases: no scene runs.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/rules/FacePays.hpp"

namespace {

using game::rules::countFaces;
using game::rules::FaceCounts;
using game::rules::payout;
using game::rules::Stakes;

// Turns lists of dice into face counts and checks what payout makes of them and a set of stakes. A
// face pays when it shows at least twice and has a stake: the win is stake times count, and the
// stake itself comes back on top. A stake on any other face is lost.
FaceCounts counts(std::vector<int> dice) {
  return countFaces(dice.data(), dice.size());
}

TEST(FacePaysTest, EachTurnPaysWhatTheRuleSays) {
  struct Case {
    const char* what;
    std::vector<int> dice;
    Stakes stakes;
    Stakes winInEach;
    // 64 bits wide because six times INT_MAX does not fit in an int.
    int64_t win, back, staked;
  };
  // clang-format off
  const Case cases[] = {
      {"the worked example: chidi on three dice, paan on one",
       {0, 0, 0, 3, 5, 1}, {10, 0, 0, 0, 0, 5}, {30, 0, 0, 0, 0, 0}, 30, 10, 15},
      {"all six faces different: nothing pays",
       {0, 1, 2, 3, 4, 5}, {5, 5, 5, 5, 5, 5}, {}, 0, 0, 30},
      {"one face on all six dice",
       {2, 2, 2, 2, 2, 2}, {0, 0, 7, 0, 0, 0}, {0, 0, 42, 0, 0, 0}, 42, 7, 7},
      {"two faces twice, one staked face once",
       {1, 1, 4, 4, 2, 3}, {0, 10, 5, 0, 20, 0}, {0, 20, 0, 0, 40, 0}, 60, 30, 35},
      {"a face shown three times with no stake pays nothing",
       {3, 3, 3, 0, 1, 2}, {0, 0, 0, 0, 9, 0}, {}, 0, 0, 9},
      {"no stakes",
       {0, 0, 1, 1, 2, 2}, {}, {}, 0, 0, 0},
      {"the largest stake on all six dice, summed wide",
       {5, 5, 5, 5, 5, 5}, {0, 0, 0, 0, 0, INT_MAX}, {0, 0, 0, 0, 0, 6 * int64_t(INT_MAX)},
       6 * int64_t(INT_MAX), INT_MAX, INT_MAX},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto p = payout(counts(c.dice), c.stakes);
    EXPECT_EQ(p.winInEach, c.winInEach) << c.what;
    EXPECT_EQ(p.win, c.win) << c.what;
    EXPECT_EQ(p.back, c.back) << c.what;
    EXPECT_EQ(p.staked, c.staked) << c.what;
    EXPECT_EQ(p.net(), c.win + c.back - c.staked) << c.what;
  }
}

TEST(FacePaysTest, TheWorkedExampleGrowsTheWalletByForty) {
  // Face 0 shows three times: 10 x 3 = 30 won plus the 10 back makes 40, and less the 15 staked
  // leaves 25.
  auto p = payout(counts({0, 0, 0, 3, 5, 1}), {10, 0, 0, 0, 0, 5});
  EXPECT_EQ(p.win + p.back, 40);  // what comes back to the wallet, which gave 15 when staking
  EXPECT_EQ(p.net(), 25);
}

TEST(FacePaysTest, AValueThatIsNoFaceCountsForNone) {
  // -1, 6 and 100 are skipped, so the counts add up to three, not six.
  EXPECT_EQ(counts({-1, 6, 0, 0, 100, 5}), (FaceCounts{2, 0, 0, 0, 0, 1}));
  EXPECT_FALSE(game::rules::facePays(1, 10));
  // A face shown twice still does not pay without a stake.
  EXPECT_FALSE(game::rules::facePays(2, 0));
  EXPECT_TRUE(game::rules::facePays(2, 1));
}

}  // namespace
