// A camera shake moves the picture of the world about its rest, rises and dies as asked, adds up
// when shakes overlap, ends exactly at rest, and never moves the camera itself.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraShake.hpp"
#include "support/Fixture.hpp"

namespace {

class CameraShakeTest : public testing_support::EngineTest {
 protected:
  engine::CameraShake* shake = nullptr;
  engine::Camera* camera = nullptr;
  CameraShakeTest() {
    engine::World::get().registerScene("empty", [](engine::Scene&) {});
    load("empty");
    auto* cam = engine::World::get().createObject("Camera");
    cam->transform().setLocalPosition({1, 8, -3});
    cam->transform().setLocalEulerAngles({70, 0, 0});
    camera = cam->addComponent<engine::Camera>();
    shake = cam->addComponent<engine::CameraShake>();
  }
  float offset() { return std::hypot(camera->shakeShift().x, camera->shakeShift().y); }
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
  // At most the magnitude times the influences: a move of 0.15 units a side, and a turn of a
  // degree a side at the distance of the world's centre.
  float distance = std::abs(engine::dot(engine::Vec3{} - engine::Vec3{1, 8, -3}, camera->forward()));
  float reach = 2 * (0.15f + distance * float(M_PI) / 180) * std::sqrt(2.0f) * camera->pixelsPerUnit();
  EXPECT_LE(full, reach + 1e-3f) << "never beyond magnitude times influence";
  EXPECT_EQ(shake->transform().localPosition(), (engine::Vec3{1, 8, -3})) << "the camera itself stays";
  waitSeconds(0.6);
  EXPECT_EQ(shake->activeShakes(), 0u);
  EXPECT_EQ(camera->shakeShift(), (engine::Vec2{})) << "back exactly at rest";
  EXPECT_EQ(shake->transform().localPosition(), (engine::Vec3{1, 8, -3}));
  EXPECT_NEAR(shake->transform().localEulerAngles().x, 70, 1e-3f);
}

// A camera moved while it shakes (a screen turned) keeps the place it was given.
TEST_F(CameraShakeTest, ACameraMovedMidShakeKeepsItsNewPlace) {
  shake->shakeOnce(4, 4, 0.1f, 1);
  frames(10);
  shake->transform().setLocalPosition({2, 9, -4});
  frames(10);
  EXPECT_EQ(shake->transform().localPosition(), (engine::Vec3{2, 9, -4}));
  EXPECT_GT(offset(), 0) << "still shaking";
  waitSeconds(1.2);
  EXPECT_EQ(shake->transform().localPosition(), (engine::Vec3{2, 9, -4}));
  EXPECT_EQ(camera->shakeShift(), (engine::Vec2{}));
}

// Each shake's own wobble, and both together: the two offsets add, frame by frame.
TEST_F(CameraShakeTest, OverlappingShakesAddUp) {
  auto run = [&](float first, float second) {
    freshProcess();
    engine::World::get().registerScene("empty", [](engine::Scene&) {});
    load("empty");
    auto* cam = engine::World::get().createObject("Camera");
    cam->transform().setLocalPosition({0, 0, -10});
    camera = cam->addComponent<engine::Camera>();
    shake = cam->addComponent<engine::CameraShake>();
    shake->shakeOnce(first, 3, 0, 2);
    shake->shakeOnce(second, 5, 0.1f, 1);
    std::vector<engine::Vec2> path;
    for (int i = 0; i < 40; ++i) {
      frames(1);
      path.push_back(camera->shakeShift());
    }
    return path;
  };
  auto a = run(1, 0), b = run(0, 1), both = run(1, 1);
  bool moved = false;
  for (size_t i = 0; i < both.size(); ++i) {
    engine::Vec2 sum = a[i] + b[i];
    EXPECT_NEAR(both[i].x, sum.x, 1e-3f) << "frame " << i;
    EXPECT_NEAR(both[i].y, sum.y, 1e-3f) << "frame " << i;
    moved = moved || std::abs(a[i].x) > 1e-3f;
  }
  EXPECT_TRUE(moved);
}

}  // namespace
