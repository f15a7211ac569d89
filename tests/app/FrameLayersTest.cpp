// Frames put together from a kept picture and what changed, or drawn again only where they
// changed over the last frame's pixels, are the frames drawn plainly, pixel for pixel, while
// things move, appear and go: the menu's wobbling button, a slot machine spin behind its cabinet,
// dice thrown across the roller's tray under its camera's shake, a panel opening over a table.
// So is what a window through OpenGL shows when some frames are sent to it in parts.
#include <gtest/gtest.h>

#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/render/FrameLayers.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "support/GameFixture.hpp"
#include "support/Offscreen.hpp"
#include "support/Tap.hpp"

namespace {

class FrameLayersTest : public testing_support::GameTest {
 protected:
  int moved = 0;  // frames whose shaken world moved the picture both kept
  void tap(const std::string& path) {
    auto* g = engine::World::get().find(path);
    ASSERT_NE(g, nullptr) << path;
    testing_support::tapOn(*g);
  }
};

TEST_F(FrameLayersTest, LayeredFramesAreThePlainFramesPixelForPixel) {
  struct Case {
    const char* scene;
    int w, h;
    std::vector<const char*> taps;  // pressed once, before the frames
    int frames;
  };
  const Case cases[] = {
      {"mainmenuscene", 540, 960, {}, 90},
      {"slotmachinescene", 540, 960, {"Canvas/SpinButton"}, 120},
      {"simulatescene", 720, 540, {"Canvas/RollButton"}, 120},
      {"playscene", 540, 960, {"Canvas/FaceButtons/FaceButton0"}, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    freshGame();
    game::StaticVar_Global::setCurrentBalance(1000);
    engine::Screen::setSize(c.w, c.h);
    load(c.scene);
    testing_support::FourWays ways(c.w, c.h);
    auto frame = [this] { frames(1); };
    EXPECT_EQ(ways.play(20, frame), "") << "before the taps";
    for (const char* t : c.taps)
      tap(t);
    EXPECT_EQ(ways.play(c.frames, frame), "") << "after the taps";
    EXPECT_GT(ways.fromKept, 0) << "some frames come from a kept picture";
    EXPECT_GT(ways.sent.sentInParts, 0) << "some frames are sent in the parts that changed";
    moved += ways.moved;
  }
  EXPECT_GT(moved, 0) << "the roller's shake moves the picture it keeps, and the pixels it drew";
}

}  // namespace
