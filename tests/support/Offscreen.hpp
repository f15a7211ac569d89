/*
 * Pairs a memory surface with a software renderer and the engine's renderer, so a test can draw a
 * frame and look at its pixels. Call draw() before reading them.
 */
#pragma once
#include <SDL.h>

#include <cstring>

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

}  // namespace testing_support
