// The machine's spins, drawn and settled as it plays them, over many seeds returns what the rules say it
// should: the mean line factor agrees with the exact figure worked out from the line table, and so does the
// figure the information panel states.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.hpp"
#include "engine/services/Random.hpp"
#include "game/rules/SlotLines.hpp"
#include "game/slotmachine/Slot_Manager.hpp"
#include "game/slotmachine/Slot_ResultManager.hpp"
#include "support/GameFixture.hpp"

namespace {

using game::Slot_ResultManager;

// Each line's five cells show the face independently, one time in six: a binomial count.
double exactMeanFactor() {
  double mean = 0;
  for (int line = 0; line < Slot_ResultManager::kLines; ++line)
    for (int n = 0; n <= 5; ++n) {
      double ways = std::tgamma(6) / (std::tgamma(n + 1) * std::tgamma(6 - n));
      mean += ways * std::pow(1.0 / 6, n) * std::pow(5.0 / 6, 5 - n) * game::rules::lineValue(line, n);
    }
  return mean;
}

class SlotMachineOddsTest : public testing_support::GameTest {};

TEST_F(SlotMachineOddsTest, TheMeasuredMeanFactorIsTheExactOne) {
  load("emptyscene");
  auto* results = engine::World::get().createObject("Results")->addComponent<Slot_ResultManager>();
  engine::Random::seed(20261223);
  constexpr int kSpins = 200000;
  double sum = 0, sumSquares = 0;
  int wins = 0;
  for (int spin = 0; spin < kSpins; ++spin) {
    game::Slot_Manager::betOnDice() = engine::Random::range(0, 6);
    game::Slot_Manager::betSize() = 1;
    results->decide();
    results->calculateTotalWin();
    double f = Slot_ResultManager::multiplyingFactor();
    EXPECT_EQ(Slot_ResultManager::totalWinAmount(), int(f));
    sum += f;
    sumSquares += f * f;
    wins += f > 0;
  }
  double exact = exactMeanFactor();
  double mean = sum / kSpins;
  double standardError = std::sqrt((sumSquares / kSpins - mean * mean) / kSpins);
  EXPECT_NEAR(mean, exact, 4 * standardError) << "measured over " << kSpins << " spins";
  EXPECT_NEAR(game::rules::slotOdds().meanFactor, exact, 1e-12) << "what the information panel states";
  double chance = double(wins) / kSpins;
  EXPECT_NEAR(chance, game::rules::slotOdds().winChance, 4 * std::sqrt(chance * (1 - chance) / kSpins));
}

}  // namespace
