// Frames put together from a kept picture and what changed, or drawn again only where they
// changed over the last frame's pixels, are the frames drawn plainly, pixel for pixel, while
// things move, appear and go: the menu's wobbling button, a slot machine spin behind its cabinet,
// dice thrown across the roller's tray under its camera's shake, a panel opening over a table.
// So is what a window through OpenGL shows when some frames are sent to it in parts.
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

bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y)
    if (std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                    static_cast<const char*>(b->pixels) + y * b->pitch, size_t(a->w) * 4) != 0)
      return false;
  return true;
}

// A window drawn through OpenGL: a frame after a rest is sent to the screen in the parts that
// changed, and the back buffer still holds it for the next frame; any other frame is swapped,
// after which the back buffer holds nothing known (here, magenta).
struct SentInParts {
  Offscreen back;
  SDL_Surface* screen;
  bool holds = false;
  int sentInParts = 0;
  SentInParts(int w, int h)
      : back(w, h, true), screen(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
    SDL_SetSurfaceBlendMode(back.surface, SDL_BLENDMODE_NONE);
    back.renderer.layers()->inParts = true;
  }
  ~SentInParts() { SDL_FreeSurface(screen); }
  SentInParts(const SentInParts&) = delete;
  SentInParts& operator=(const SentInParts&) = delete;
  void draw(bool afterRest) {
    back.renderer.layers()->holdsLast = holds;
    back.draw();
    std::vector<SDL_Rect> areas = back.renderer.layers()->updatedAreas();
    holds = afterRest && !areas.empty();
    if (holds) {
      ++sentInParts;
      for (SDL_Rect& r : areas)
        if (r.w > 0 && r.h > 0) SDL_BlitSurface(back.surface, &r, screen, &r);
      return;
    }
    SDL_BlitSurface(back.surface, nullptr, screen, nullptr);
    SDL_FillRect(back.surface, nullptr, 0xFFFF00FFu);
  }
};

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
  int compare(Offscreen& layered, Offscreen& own, SentInParts& sent, Offscreen& plain, int frameCount,
              const char* what) {
    int fromKept = 0;
    for (int f = 0; f < frameCount; ++f) {
      frames(1);
      layered.draw();
      own.draw();
      // Sent in parts twice, then swapped: each way follows each other way.
      sent.draw(f % 3 != 2);
      plain.draw();
      if (!samePixels(sent.screen, plain.surface)) {
        ADD_FAILURE() << what << ": frame " << f << " shows differently when sent in parts";
        return fromKept;
      }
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
    SentInParts sent(c.w, c.h);
    own.renderer.layers()->persistent = true;
    own.renderer.layers()->setOwnPixels(own.surface);
    int kept = compare(layered, own, sent, plain, 20, "before the taps");
    for (const char* t : c.taps)
      tap(t);
    kept += compare(layered, own, sent, plain, c.frames, "after the taps");
    EXPECT_GT(kept, 0) << "some frames come from a kept picture";
    EXPECT_GT(sent.sentInParts, 0) << "some frames are sent in the parts that changed";
  }
  EXPECT_GT(moved, 0) << "the roller's shake moves the picture it keeps, and the pixels it drew";
}

}  // namespace
