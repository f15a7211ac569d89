// Frames put together from a kept picture and what changed, or drawn again only where they
// changed over the last frame's pixels, are the frames drawn plainly, pixel for pixel, while
// things move, appear and go: the menu's wobbling button, a slot machine spin behind its cabinet,
// dice thrown across the roller's tray under its camera's shake, a panel opening over a table.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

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

using testing_support::Offscreen;

class FrameLayersTest : public testing_support::GameTest {
 protected:
  void tap(const std::string& path) {
    auto* g = engine::World::get().find(path);
    ASSERT_NE(g, nullptr) << path;
    testing_support::tapOn(*g);
  }
  // Plays frames, drawing each both ways; returns how many were put together from a kept picture.
  // own draws into pixels it keeps from frame to frame, as a window without a graphics card does.
  int moved = 0;  // frames whose shaken world both moved their last picture
  int compare(Offscreen& layered, Offscreen& own, Offscreen& plain, int frameCount, const char* what) {
    int fromKept = 0;
    for (int f = 0; f < frameCount; ++f) {
      frames(1);
      layered.draw();
      own.draw();
      plain.draw();
      fromKept += layered.renderer.layers()->lastFrame().fromKept;
      fromKept += own.renderer.layers()->lastFrame().fromKept;
      moved += layered.renderer.layers()->lastFrame().moved && own.renderer.layers()->lastFrame().moved;
      if (!layered.samePixels(plain) || !own.samePixels(plain)) {
        // Where the first of them differs from the plain frame, to find what was drawn wrong.
        auto firstDiff = [&](const Offscreen& o) {
          for (int y = 0; y < plain.surface->h; ++y)
            for (int x = 0; x < plain.surface->w; ++x)
              if (o.pixel(x, y) != plain.pixel(x, y)) return std::to_string(x) + "," + std::to_string(y);
          return std::string("none");
        };
        ADD_FAILURE() << what << ": frame " << f << " differs (kept picture at " << firstDiff(layered)
                      << ", own pixels at " << firstDiff(own) << ")";
        return fromKept;
      }
    }
    return fromKept;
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
    Offscreen layered(c.w, c.h, true), own(c.w, c.h, true), plain(c.w, c.h, false);
    own.renderer.layers()->persistent = true;
    own.renderer.layers()->setOwnPixels(own.surface);
    int kept = compare(layered, own, plain, 20, "before the taps");
    for (const char* t : c.taps)
      tap(t);
    kept += compare(layered, own, plain, c.frames, "after the taps");
    EXPECT_GT(kept, 0) << "some frames come from a kept picture";
  }
  EXPECT_GT(moved, 0) << "the roller's shake moves the picture it keeps, and the pixels it drew";
}

}  // namespace
