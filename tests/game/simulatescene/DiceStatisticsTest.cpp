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
  // Each count is binomial: n = 6 * throws, p = 1/6. Four standard errors either way.
  const double n = 6.0 * kThrows, expected = n / 6, se = std::sqrt(n * (1.0 / 6) * (5.0 / 6));
  for (size_t f = 0; f < 6; ++f) {
    std::printf("face %zu: %d of %.0f\n", f, counts[f], n);
    EXPECT_NEAR(counts[f], expected, 4 * se) << "face " << f;
  }
}

}  // namespace
