#pragma once
#include <SDL.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/FrameLayers.hpp"
#include "engine/render/Renderer.hpp"

namespace testing_support {

// The engine's renderer drawing into a plain surface, as headless screenshots do.
struct Offscreen {
  // The order of these three members matters: each is built from the one before it.
  SDL_Surface* surface;
  SDL_Renderer* sdl;
  engine::Renderer renderer;
  Offscreen(int w, int h, bool layered = true)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
        sdl(SDL_CreateSoftwareRenderer(surface)),
        renderer(sdl) {
    renderer.layers()->enabled = layered;
  }
  ~Offscreen() {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;
  void draw() {
    engine::Renderer* before = engine::Renderer::current();
    engine::Renderer::setCurrent(&renderer);
    renderer.drawFrame();
    SDL_RenderPresent(sdl);
    // Puts back the renderer that was current, so several of these can be drawn in turn.
    engine::Renderer::setCurrent(before);
  }
  uint32_t pixel(int x, int y) const {
    // The pitch is in bytes and a pixel takes 4: with a pitch of 400, pixel (3, 2) is at index 2 *
    // 100 + 3 = 203.
    return static_cast<const uint32_t*>(surface->pixels)[size_t(y) * size_t(surface->pitch / 4) + size_t(x)];
  }
  bool samePixels(const Offscreen& o) const {
    // Compares row by row to skip any padding at the row ends; both surfaces must have the same
    // size.
    for (int y = 0; y < surface->h; ++y)
      if (std::memcmp(static_cast<char*>(surface->pixels) + y * surface->pitch,
                      static_cast<char*>(o.surface->pixels) + y * o.surface->pitch,
                      size_t(surface->w) * 4) != 0)
        return false;
    return true;
  }
};

inline bool samePixels(const SDL_Surface* a, const SDL_Surface* b) {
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

// One scene drawn four ways each frame: plainly; put together from a kept picture; drawn again
// over pixels kept from frame to frame, as a window without a graphics card does; and sent in
// the parts that changed (twice after each swap), as through OpenGL. The three must be the plain
// frame, pixel for pixel.
struct FourWays {
  Offscreen layered, own, plain;
  SentInParts sent;
  int fromKept = 0;  // frames of the two that kept a picture, put together from it
  int moved = 0;     // frames whose shaken world moved the picture both kept
  int drawn = 0;
  FourWays(int w, int h) : layered(w, h, true), own(w, h, true), plain(w, h, false), sent(w, h) {
    own.renderer.layers()->persistent = true;
    own.renderer.layers()->setOwnPixels(own.surface);
  }
  // Draws the frame each way: "" when they agree, else what differs and where first.
  std::string draw() {
    layered.draw();
    own.draw();
    sent.draw(drawn++ % 3 != 2);
    plain.draw();
    if (!samePixels(sent.screen, plain.surface)) return "sent in parts, it shows differently";
    fromKept += layered.renderer.layers()->lastFrame().fromKept;
    fromKept += own.renderer.layers()->lastFrame().fromKept;
    moved += layered.renderer.layers()->lastFrame().moved && own.renderer.layers()->lastFrame().moved;
    for (const Offscreen* o : {&layered, &own})
      if (!o->samePixels(plain))
        for (int y = 0; y < plain.surface->h; ++y)
          for (int x = 0; x < plain.surface->w; ++x)
            if (o->pixel(x, y) != plain.pixel(x, y))
              return std::string(o == &layered ? "from the kept picture" : "over its own pixels") +
                     ", it differs first at " + std::to_string(x) + "," + std::to_string(y);
    return "";
  }
  // Frames one after another (step plays one, before(f) comes ahead of frame f), each drawn four
  // ways: "" when every frame agrees, else which frame first differs, and how.
  std::string play(int count, const std::function<void()>& step,
                   const std::function<void(int)>& before = nullptr) {
    for (int f = 0; f < count; ++f) {
      if (before) before(f);
      step();
      std::string differs = draw();
      if (!differs.empty()) return "frame " + std::to_string(f) + ": " + differs;
    }
    return "";
  }
};

}  // namespace testing_support
