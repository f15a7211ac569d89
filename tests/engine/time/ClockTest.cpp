// Real-time frames: no step longer than the cap, the time a long frame goes past it made up over
// the next frames, a long gap not made up.
#include "engine/time/Clock.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Clock;

TEST(ClockTest, LongFramesAreMadeUpSoTheGameKeepsToTheWallClock) {
  struct Case {
    const char* what;
    std::vector<double> frames;  // real seconds each frame took
    double gameTime;             // where the game's clock ends
  };
  std::vector<double> storm(20, 0.9);  // a window resized twenty times, each drawing 0.9 s
  for (int i = 0; i < 60; ++i)
    storm.push_back(1.0 / 60);
  const Case cases[] = {
      {"steady frames", std::vector<double>(120, 1.0 / 60), 2.0},
      {"one hitch of a second", {1.0 / 60, 1.0, 1.0 / 60, 1.0 / 60, 1.0 / 60, 1.0 / 60}, 1.0 + 5.0 / 60},
      {"a resize storm", storm, 18.0 + 1.0},
      {"asleep for a minute", {1.0 / 60, 60.0, 1.0 / 60}, 2.0 / 60 + Clock::kMaxDelta},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clock clock;
    clock.setFixed(false);
    for (double f : c.frames) {
      clock.advance(f);
      ASSERT_LE(clock.deltaTime(), Clock::kMaxDelta) << "no step past the cap";
    }
    EXPECT_NEAR(clock.time(), c.gameTime, 1e-9);
    EXPECT_EQ(clock.frameCount(), int64_t(c.frames.size()));
  }
}

}  // namespace
