/*
 * Draws headless frames into a surface in memory and saves them as PNG. One Offscreen is kept
 * between calls and shared by drawing, screenshots and font measuring; each goes through ready,
 * which makes it on first use and again when the screen's size has changed.
 */
#include "app/Screenshot.hpp"

#include <SDL.h>

#include <memory>

#include "engine/base/Screen.hpp"
#include "engine/render/Rasterizer.hpp"
#include "engine/render/Renderer.hpp"

namespace app {

namespace {
// A software renderer over a plain surface: no video driver is needed to draw headless.
struct Offscreen {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<engine::Renderer> renderer;
  // Users go before what they use: the engine's renderer, then SDL's, then the surface it draws
  // into. The null tests let ready drop a half-built one.
  ~Offscreen() {
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
  }
};
std::unique_ptr<Offscreen> offscreen;

Offscreen* ready() {
  int w = engine::Screen::width(), h = engine::Screen::height();
  if (offscreen && (offscreen->surface->w != w || offscreen->surface->h != h)) offscreen.reset();
  if (!offscreen) {
    auto o = std::make_unique<Offscreen>();
    o->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!o->surface) return nullptr;
    o->sdl = SDL_CreateSoftwareRenderer(o->surface);
    if (!o->sdl) return nullptr;
    o->renderer = std::make_unique<engine::Renderer>(o->sdl);
    // The surface keeps its pixels between frames, as a window's own does: each frame draws
    // only where it changed.
    o->renderer->layers()->persistent = true;
    o->renderer->layers()->setOwnPixels(o->surface);
    offscreen = std::move(o);
  }
  return offscreen.get();
}
}  // namespace

void drawHeadlessFrame() {
  Offscreen* o = ready();
  if (!o) return;
  // The renderer current before is put back, so drawing here doesn't change it for the caller.
  engine::Renderer* before = engine::Renderer::current();
  engine::Renderer::setCurrent(o->renderer.get());
  o->renderer->drawFrame();
  SDL_RenderPresent(o->sdl);
  engine::Renderer::setCurrent(before);
}

std::string saveScreenshot(const std::string& file) {
  Offscreen* o = ready();
  if (!o) return std::string("cannot draw: ") + SDL_GetError();
  drawHeadlessFrame();
  return engine::Rasterizer::writePng(o->surface, file);
}

// The pointer belongs to the offscreen renderer and dangles after a size change remakes it or
// releaseScreenshotRenderer frees it.
engine::TextRenderer* headlessFonts() {
  Offscreen* o = ready();
  return o ? &o->renderer->text() : nullptr;
}

void releaseScreenshotRenderer() {
  offscreen.reset();
}

}  // namespace app
