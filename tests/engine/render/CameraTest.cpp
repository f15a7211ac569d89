// Screen points through the camera: an unturned camera's plain sums, and a camera turned to look
// down on a tray (y up) that maps the tray's plane onto the screen and back.
#include <gtest/gtest.h>

#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "support/Fixture.hpp"

namespace {

class CameraTest : public testing_support::EngineTest {
 protected:
  engine::Camera* cam = nullptr;
  CameraTest() {
    engine::World::get().registerScene("empty", [](engine::Scene&) {});
    load("empty");
    engine::Screen::setSize(540, 960);
    auto* g = engine::World::get().createObject("Camera");
    cam = g->addComponent<engine::Camera>();
    cam->setOrthographicSize(10);  // 48 pixels a unit on 960 rows
  }
};

TEST_F(CameraTest, AnUnturnedCameraLooksAlongZ) {
  cam->transform().setPosition({0, 0, -10});
  engine::Vec3 s = cam->worldToScreenPoint({1, 2, 3});
  EXPECT_FLOAT_EQ(s.x, 270 + 48);
  EXPECT_FLOAT_EQ(s.y, 480 + 96);
  EXPECT_FLOAT_EQ(s.z, 13);
  EXPECT_EQ(cam->forward(), (engine::Vec3{0, 0, 1}));
}

TEST_F(CameraTest, ACameraTurnedToLookDownMapsTheTrayOntoTheScreenAndBack) {
  cam->transform().setPosition({0, 20, 0});
  cam->transform().setEulerAngles({90, 0, 0});  // looking down -y; the tray's far side (+z) is up
  engine::Vec3 f = cam->forward();
  EXPECT_NEAR(f.y, -1, 1e-5f);
  engine::Vec3 s = cam->worldToScreenPoint({2, 0, 3});
  EXPECT_NEAR(s.x, 270 + 2 * 48, 1e-3f);
  EXPECT_NEAR(s.y, 480 + 3 * 48, 1e-3f);
  EXPECT_NEAR(s.z, 20, 1e-4f) << "the distance down to the tray";
  engine::Vec3 back = cam->screenToWorldPoint(s);
  EXPECT_NEAR(back.x, 2, 1e-4f);
  EXPECT_NEAR(back.y, 0, 1e-4f);
  EXPECT_NEAR(back.z, 3, 1e-4f);
  // Higher up is nearer the camera.
  EXPECT_LT(cam->worldToScreenPoint({2, 1, 3}).z, s.z);
}

}  // namespace
