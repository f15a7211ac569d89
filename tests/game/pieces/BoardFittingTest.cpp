#include <gtest/gtest.h>

#include "game/pieces/BoardFitting.hpp"

namespace {

TEST(BoardFitting, TheBoardFitsTheScreen) {
  struct Case {
    float sw, sh, bw, bh, expected;
  };
  const Case cases[] = {
      {1080, 1920, 7.5f, 10, 5 * (0.75f / 0.5625f)},  // portrait: the board spans the width
      {1080, 2340, 7.5f, 10, 5 * (0.75f / (1080.0f / 2340))},
      {1536, 2048, 7.5f, 10, 5},      // exactly the board's ratio
      {1920, 1080, 7.5f, 10, 5},      // wider: the board spans the height
      {1000, 1000, 10, 4, 2.5f * 2},  // a wide board on a square screen
  };
  for (const Case& c : cases)
    EXPECT_NEAR(game::fittedOrthographicSize(c.sw, c.sh, c.bw, c.bh), c.expected, 1e-4)
        << c.sw << "x" << c.sh << " board " << c.bw << "x" << c.bh;
  EXPECT_NEAR(game::fittedOrthographicSize(1080, 1920, 7.5f, 10), 6.667f, 1e-3);
}

}  // namespace
