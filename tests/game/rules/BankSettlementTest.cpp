// The bank's settlement at the computer-player table, as cases: no scene runs.
#include <gtest/gtest.h>

#include <vector>

#include "game/rules/BankSettlement.hpp"

namespace {

using game::rules::FaceCounts;
using game::rules::settleBank;
using game::rules::Stakes;

// Feeds settleBank the face counts of a throw and the stakes of each seat, and checks the two
// flows of money apart before their difference. Stakes on faces shown less than twice are
// collected; the others are paid stake times count.
TEST(BankSettlementTest, TheBankCollectsWhatDoesNotPayAndPaysCountTimesWhatDoes) {
  struct Case {
    const char* what;
    FaceCounts reels;
    std::vector<Stakes> seats;
    int64_t collected, paid;
  };
  // In the second case face 0 shows three times, so 10 and 20 pay 30 + 60 = 90, while the 5 on
  // face 1 is collected: net -85.
  const Case cases[] = {
      {"no face twice: every stake goes to the bank",
       {1, 1, 1, 1, 1, 1},
       {{10, 0, 0, 0, 0, 0}, {0, 20, 0, 0, 0, 5}, {0, 0, 0, 30, 0, 0}},
       65,
       0},
      {"one seat wins, one loses", {3, 1, 0, 0, 2, 0}, {{10, 5, 0, 0, 0, 0}, {20, 0, 0, 0, 0, 0}}, 5, 90},
      {"the bank pays more than it collects",
       {0, 0, 6, 0, 0, 0},
       {{0, 0, 100, 0, 0, 0}, {0, 0, 50, 0, 0, 10}, {40, 0, 0, 0, 0, 0}},
       50,
       900},
      {"a face on two reels pays twice its stake", {2, 1, 1, 1, 1, 0}, {{7, 0, 0, 0, 0, 0}}, 0, 14},
      {"no seats", {6, 0, 0, 0, 0, 0}, {}, 0, 0},
  };
  for (const Case& c : cases) {
    auto s = settleBank(c.reels, c.seats);
    EXPECT_EQ(s.collected, c.collected) << c.what;
    EXPECT_EQ(s.paid, c.paid) << c.what;
    EXPECT_EQ(s.net(), c.collected - c.paid) << c.what;
  }
}

}  // namespace
