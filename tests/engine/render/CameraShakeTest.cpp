// A camera shake moves the camera about its rest, rises and dies as asked, adds up when shakes
// overlap, and leaves the camera exactly where it rested.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/render/CameraShake.hpp"
#include "support/Fixture.hpp"

namespace {

class CameraShakeTest : public testing_support::EngineTest {
 protected:
  engine::CameraShake* shake = nullptr;
  CameraShakeTest() {
    engine::World::get().registerScene("empty", [](engine::Scene&) {});
    load("empty");
    auto* cam = engine::World::get().createObject("Camera");
    cam->transform().setLocalPosition({1, 8, -3});
    cam->transform().setLocalEulerAngles({70, 0, 0});
    shake = cam->addComponent<engine::CameraShake>();
  }
  float offset() {
    engine::Vec3 p = shake->transform().localPosition();
    return std::hypot(p.x - 1, p.y - 8, p.z + 3);
  }
  // The largest offset over a stretch of frames.
  float largestOver(double seconds) {
    float most = 0;
    for (int i = 0; i < int(seconds * 60); ++i) {
      frames(1);
      most = std::max(most, offset());
    }
    return most;
  }
};

TEST_F(CameraShakeTest, AShakeRisesHoldsAndDiesBackToTheRest) {
  shake->shakeOnce(2, 4, 0.2f, 0.6f);
  float rising = largestOver(0.1);
  float full = largestOver(0.3);
  EXPECT_GT(rising, 0);
  EXPECT_GT(full, rising) << "it grows over its fade-in";
  EXPECT_LE(full, 2 * 0.15f * std::sqrt(3.0f) + 1e-4f) << "never beyond magnitude times influence";
  waitSeconds(0.6);
  EXPECT_EQ(shake->activeShakes(), 0u);
  EXPECT_EQ(shake->transform().localPosition(), (engine::Vec3{1, 8, -3}));
  EXPECT_NEAR(shake->transform().localEulerAngles().x, 70, 1e-3f);
}

// Each shake's own wobble, and both together: the two offsets add, frame by frame.
TEST_F(CameraShakeTest, OverlappingShakesAddUp) {
  auto run = [&](float first, float second) {
    freshProcess();
    engine::World::get().registerScene("empty", [](engine::Scene&) {});
    load("empty");
    auto* cam = engine::World::get().createObject("Camera");
    shake = cam->addComponent<engine::CameraShake>();
    shake->shakeOnce(first, 3, 0, 2);
    shake->shakeOnce(second, 5, 0.1f, 1);
    std::vector<engine::Vec3> path;
    for (int i = 0; i < 40; ++i) {
      frames(1);
      path.push_back(cam->transform().localPosition());
    }
    return path;
  };
  auto a = run(1, 0), b = run(0, 1), both = run(1, 1);
  bool moved = false;
  for (size_t i = 0; i < both.size(); ++i) {
    engine::Vec3 sum = a[i] + b[i];
    EXPECT_NEAR(both[i].x, sum.x, 1e-5f) << "frame " << i;
    EXPECT_NEAR(both[i].y, sum.y, 1e-5f) << "frame " << i;
    moved = moved || std::abs(a[i].x) > 1e-3f;
  }
  EXPECT_TRUE(moved);
}

}  // namespace
