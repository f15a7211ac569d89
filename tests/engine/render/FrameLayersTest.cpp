// The renderer's frames, put together from a kept picture, drawn again over pixels kept from the
// last frame, or sent in the parts that changed, are the frames drawn plainly, pixel for pixel:
// on a scene built here from engine pieces alone, while a sprite moves and turns, a label counts,
// a picture goes, a panel pops in and out, and the camera shakes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CameraShake.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/PopIn.hpp"
#include "engine/ui/Widgets.hpp"
#include "support/Fixture.hpp"
#include "support/Offscreen.hpp"

namespace {

namespace w = engine::widgets;
using engine::GameObject;

class EngineFrameLayersTest : public testing_support::EngineTest {
 protected:
  engine::CameraShake* shake = nullptr;
  GameObject* die = nullptr;
  GameObject* badge = nullptr;
  GameObject* panel = nullptr;
  engine::Text* count = nullptr;

  // A felt under a die in the world; a badge, a counter and a closed panel on the interface.
  void build(int width, int height) {
    engine::Screen::setSize(width, height);
    load("emptyscene");
    auto& world = engine::World::get();
    GameObject* cam = world.createObject("Main Camera");
    cam->addComponent<engine::Camera>()->orthographicSize = 5;
    shake = cam->addComponent<engine::CameraShake>();
    world.createObject("Felt")->addComponent<engine::SpriteRenderer>("felt", -10);
    die = world.createObject("Die");
    die->addComponent<engine::SpriteRenderer>("chidi", 1);
    GameObject* canvas = w::canvas("Canvas");
    badge = &w::image(canvas, "Badge", {{0, 1}, {140, -140}, {160, 160}}, "coin")->gameObject();
    count = w::label(canvas, "Count", {{0.5f, 0}, {0, 160}, {600, 120}}, "0", 72);
    panel = w::filler(canvas, "Panel", 120);
    panel->addComponent<engine::Image>("panel");
    w::label(panel, "Title", {{0.5f, 1}, {0, -120}, {500, 100}}, "Panel", 60,
             engine::Color{0.1f, 0.1f, 0.1f, 1});
    panel->addComponent<engine::PopIn>();
    panel->setActive(false);
  }

  void play(testing_support::FourWays& ways, int count, const char* what,
            const std::function<void(int)>& before = nullptr) {
    EXPECT_EQ(ways.play(
                  count, [this] { frames(1); }, before),
              "")
        << what;
  }
};

TEST_F(EngineFrameLayersTest, EveryWayOfDrawingAFrameIsThePlainFramePixelForPixel) {
  for (auto [width, height] : {std::pair{540, 960}, std::pair{960, 540}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    build(width, height);
    testing_support::FourWays ways(width, height);
    play(ways, 10, "at rest");
    const int keptAtRest = ways.fromKept;
    EXPECT_GT(keptAtRest, 0) << "a frame at rest comes from its kept picture";

    engine::tween::move(die->transform(), {2, -3, 0}, 0.5);
    engine::tween::rotate(die->transform(), {0, 0, 360}, 0.5, engine::RotateMode::FastBeyond360);
    play(ways, 40, "a die moving and turning, the counter counting",
         [&](int f) { count->setText(std::to_string(f)); });

    engine::World::get().destroy(badge);
    panel->setActive(true);
    play(ways, 30, "a picture gone, a panel popping in");

    panel->setActive(false);
    play(ways, 30, "the panel popping out");

    shake->shakeOnce(1.5f, 4, 0.1f, 0.5f);
    play(ways, 40, "the camera shaking");
    EXPECT_GT(ways.moved, 0) << "the shake moves the kept picture, and the pixels drawn";
    EXPECT_GT(ways.sent.sentInParts, 0) << "some frames are sent in the parts that changed";
  }
}

}  // namespace
