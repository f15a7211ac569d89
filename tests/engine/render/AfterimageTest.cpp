// A panel that pops out leaves its last look fading for a moment, but only if it was seen: one a
// scene closes as it opens leaves nothing on the first frames. Popping in and out, a panel's
// pictures are the ones rasterised at its resting size, scaled.
#include <gtest/gtest.h>

#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/PopIn.hpp"
#include "engine/ui/Widgets.hpp"
#include "support/Fixture.hpp"
#include "support/Offscreen.hpp"

namespace {

namespace w = engine::widgets;

class AfterimageTest : public testing_support::EngineTest {
 protected:
  engine::GameObject* panel() {
    engine::GameObject* canvas = w::canvas("Canvas");
    engine::GameObject* p = w::filler(canvas, "Panel");
    p->addComponent<engine::Image>("", engine::Color{1, 0, 0, 1});
    p->addComponent<engine::PopIn>();
    return p;
  }
  static bool reddish(uint32_t argb) { return ((argb >> 16) & 255) > 60; }
};

TEST_F(AfterimageTest, OnlyAPanelThatWasSeenFadesOut) {
  engine::Screen::setSize(200, 200);
  load("emptyscene");
  testing_support::Offscreen screen(200, 200);

  engine::GameObject* closedAtOnce = panel();
  frames(1);
  closedAtOnce->setActive(false);  // as a scene closes its panels while it starts
  frames(1);
  screen.draw();
  EXPECT_FALSE(reddish(screen.pixel(100, 100))) << "never seen: no afterimage";

  engine::GameObject* seen = panel();
  frames(1);
  screen.draw();
  ASSERT_TRUE(reddish(screen.pixel(100, 100)));
  frames(1);
  screen.draw();
  seen->setActive(false);
  frames(1);
  screen.draw();
  EXPECT_TRUE(reddish(screen.pixel(100, 100))) << "its last look fades";
  waitSeconds(engine::PopIn::kOutSeconds + 0.05);
  screen.draw();
  EXPECT_FALSE(reddish(screen.pixel(100, 100))) << "and is gone";
}

// Opened and closed five times, each frame drawn: the card is rasterised at its resting size
// only, never at the sizes it grows and shrinks through.
TEST_F(AfterimageTest, APoppingCardIsDrawnFromItsRestingPicture) {
  engine::Screen::setSize(400, 400);
  load("emptyscene");
  testing_support::Offscreen screen(400, 400);
  engine::GameObject* canvas = w::canvas("Canvas");
  engine::GameObject* card = w::filler(canvas, "Card");
  card->addComponent<engine::Image>("card");
  card->addComponent<engine::PopIn>();
  auto play = [&](int count) {
    for (int i = 0; i < count; ++i) {
      frames(1);
      screen.draw();
    }
  };
  play(30);  // grown to rest
  const size_t atRest = screen.renderer.textureCount();
  EXPECT_GT(atRest, 0u);
  for (int i = 0; i < 5; ++i) {
    card->setActive(false);
    play(12);  // its afterimage shrinks and fades
    card->setActive(true);
    play(12);  // it grows again
  }
  EXPECT_EQ(screen.renderer.textureCount(), atRest) << "no picture for a size in between";
}

}  // namespace
