// The help's worked turns and odds are what the rules make of them: each text is pinned as a
// player reads it today, and each figure in it is the rules' own, so a rule that changes fails
// here until the help says it too.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/panels/WorkedExamples.hpp"
#include "game/rules/Turns.hpp"

namespace {

using game::WorkedExamples;
namespace rules = game::rules;

TEST(WorkedExamplesTest, EachWorkedTurnReadsAsTheRulesSettleIt) {
  struct Case {
    std::string text;
    const char* want;
  };
  const Case cases[] = {
      {WorkedExamples::classicCard(),
       "Example: 10 coins on the crown, and the crown shows on 3 dice: it wins 30 and the 10 come back, 40 "
       "in "
       "all."},
      {WorkedExamples::classic(),
       "50 on the club and 10 on the heart. The dice show club, club, club, spade, flag, diamond. The club "
       "is "
       "on three dice: 3 \u00d7 50 = 150, and the 50 comes back. The heart is on none: its 10 is lost. You "
       "get "
       "200 for the 60 staked: net +140."},
      {WorkedExamples::bank(),
       "Asha stakes 20 on the crown, Bikram 10 on the spade. The reels show crown, crown, heart, spade, "
       "flag, "
       "club. The crown is on two reels: the bank pays Asha 2 \u00d7 20 = 40. The spade is on one: Bikram's "
       "10 "
       "is the bank's. The bank's net: 10 \u2212 40 = \u221230."},
      {WorkedExamples::slot(),
       "A stake of 10 on the club. The top row stops club, club, club, heart, flag, and no other cell shows "
       "a "
       "club. The top line has three: 5 \u00d7 10 = 50. No other line has two. You win 50 for the 10 staked: "
       "net +40."},
      {WorkedExamples::slotHelp(),
       "Choose a face and a stake, then spin five reels of three rows. Five lines pay for your face: two on "
       "a "
       "line pay 2 times the stake; on the three straight lines three pay 5, four 10, five 14; on the two "
       "bent "
       "lines three pay 3, four 4, five 5. The lines add up, to 52 times at most."},
      {WorkedExamples::slotSteps(),
       "Choose a stake and the face you bet on, then press Spin. Five reels stop with three rows. Five lines "
       "pay for your face: two on a line pay 2 times the stake; on a straight line three pay 5, four 10, "
       "five "
       "14; on a bent line three pay 3, four 4, five 5."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.text, c.want);
}

// Each worked turn shows the dice or cells it speaks of, those that paid marked by the rules.
TEST(WorkedExamplesTest, EachWorkedTurnShowsItsDiceTheOnesThatPaidMarked) {
  struct Case {
    const char* what;
    WorkedExamples::Shown shown;
    std::vector<int> faces;
    std::vector<bool> paid;
  };
  const Case cases[] = {
      {"classic: the staked club on three dice",
       WorkedExamples::classicShown(),
       {0, 0, 0, 2, 4, 3},
       {true, true, true, false, false, false}},
      {"bank: Asha's crown on two reels",
       WorkedExamples::bankShown(),
       {1, 1, 5, 2, 4, 0},
       {true, true, false, false, false, false}},
      {"slot: the top row's three clubs",
       WorkedExamples::slotShown(),
       {0, 0, 0, 5, 4},
       {true, true, true, false, false}},
      {"roller: sorted, the doubles framed",
       WorkedExamples::rollerShown(),
       {1, 1, 2, 2, 2, 5},
       {true, true, true, true, true, false}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.shown.faces, c.faces) << c.what;
    EXPECT_EQ(c.shown.paid, c.paid) << c.what;
  }
}

TEST(WorkedExamplesTest, TheOddsAreTheRulesFigures) {
  // Worked out here by counting every throw of six dice, not by the rules' own sum.
  int enough = 0, throws = 0;
  double back = 0;
  for (int code = 0; code < 6 * 6 * 6 * 6 * 6 * 6; ++code, ++throws) {
    rules::Dice dice{};
    for (int i = 0, c = code; i < 6; ++i, c /= 6)
      dice[size_t(i)] = c % 6;
    const rules::Payout p = rules::settle(rules::ClassicThrow{{1, 0, 0, 0, 0, 0}, dice});
    enough += p.win > 0;
    back += double(p.win + p.back);
  }
  EXPECT_NEAR(rules::facePaysChance(), double(enough) / throws, 1e-12);
  EXPECT_NEAR(rules::faceReturn(), back / throws, 1e-12);
  EXPECT_EQ(
      WorkedExamples::classicOdds(),
      "A face shows on two or more dice about one throw in four (26.3%); on average a stake returns 86% "
      "of itself.");
}

}  // namespace
