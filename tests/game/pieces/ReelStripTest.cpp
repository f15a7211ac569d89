// A reel strip's frame: pictures move down, one strictly below the line wraps above the picture
// after it, and the speed rises once per picture up to its cap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.hpp"
#include "game/pieces/ReelStrip.hpp"
#include "support/Fixture.hpp"

namespace {

class ReelStripTest : public testing_support::EngineTest {
 protected:
  std::vector<engine::Ref<engine::GameObject>> pictures;
  std::vector<std::string> fresh;
  void at(std::initializer_list<float> ys) {
    load("emptyscene");
    pictures.clear();
    int i = 0;
    for (float y : ys) {
      auto* g = engine::World::get().createObject("Picture" + std::to_string(i++));
      g->transform().setPosition({0.5f, y, 3});
      pictures.push_back(g);
    }
  }
  float y(size_t i) { return pictures[i]->transform().position().y; }
  void step(float& speed, float dt = 0.1f) {
    game::scrollReelStrip(pictures, speed, {0.1f, 40}, -2, 1, dt,
                          [this](engine::GameObject& g) { fresh.push_back(g.name); });
  }
};

TEST_F(ReelStripTest, APictureOnTheLineStillMovesAndOneBelowItWrapsAboveTheNext) {
  engine::World::get().registerScene("emptyscene", [](engine::Scene&) {});
  at({1, -2, -2.01f});
  float speed = 20;
  step(speed);
  EXPECT_FLOAT_EQ(y(0), 1 - 0.1f * 20.1f) << "moved by the speed it has after its own rise";
  EXPECT_FLOAT_EQ(y(1), -2 - 0.1f * 20.2f) << "exactly on the line: still moves";
  // Strictly below: one spacing above picture 0 (the next, modulo three), x and depth kept.
  EXPECT_FLOAT_EQ(y(2), y(0) + 1);
  EXPECT_FLOAT_EQ(pictures[2]->transform().position().x, 0.5f);
  EXPECT_FLOAT_EQ(pictures[2]->transform().position().z, 3);
  EXPECT_EQ(fresh, std::vector<std::string>{"Picture2"}) << "only the wrapped picture changes symbol";
  EXPECT_FLOAT_EQ(speed, 20.3f) << "raised once per picture, wrapped or not";
}

TEST_F(ReelStripTest, TheSpeedStopsAtItsCap) {
  engine::World::get().registerScene("emptyscene", [](engine::Scene&) {});
  at({5, 4, 3, 2, 1});
  float speed = 39.8f;
  step(speed, 0.01f);
  EXPECT_FLOAT_EQ(speed, 40);
  EXPECT_FLOAT_EQ(y(4), 1 - 0.01f * 40);
}

}  // namespace
