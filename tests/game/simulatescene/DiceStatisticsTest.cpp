// Over many seeded throws through the real physics, every face comes up about as often as any
// other: the dice start square with 0 degrees favoured, so this checks the tumbling randomises.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "game/simulatescene/SimulateFixture.hpp"

namespace {

using testing_support::SimulateTest;

TEST_F(SimulateTest, EachFaceComesUpOnceInSixThrowsOverManyThrows) {
  constexpr int kThrows = 300;
  open(1080, 1920, 77);
  std::array<int, 6> counts{};
  for (int t = 0; t < kThrows; ++t) {
    throwThrough();
    for (int face : game::Simulate_StaticVar::diceValueArray())
      ++counts[size_t(face)];
  }
  // Pearson's chi-square over the six faces against one in six each: with 5 degrees of freedom a
  // fair die stays under 15.09 ninety-nine times in a hundred; one face a fifth off its share
  // (13.2% or 20.2%, which a band of four standard errors per face let through) already fails.
  const double expected = 6.0 * kThrows / 6;
  double chi = 0;
  for (size_t f = 0; f < 6; ++f) {
    std::printf("face %zu: %d of %d\n", f, counts[f], 6 * kThrows);
    chi += (counts[f] - expected) * (counts[f] - expected) / expected;
  }
  EXPECT_LT(chi, 15.09) << "chi-square at 99% with 5 degrees of freedom";
}

}  // namespace
