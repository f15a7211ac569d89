#include "app/Window.hpp"

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/base/Screen.hpp"
#include "engine/base/Workers.hpp"
#include "engine/core/World.hpp"
#include "engine/render/FrameLayers.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/services/Host.hpp"
#include "engine/services/Platform.hpp"
#include "engine/time/Clock.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/EventSystem.hpp"

namespace app {

namespace {

bool noDisplay() {
  std::cerr << "sixdice: no display found; run 'sixdice --headless' to play without a window\n";
  return false;
}

// Window points to renderer pixels, y up from the bottom.
engine::Vec2 toScreen(SDL_Window* w, float x, float y) {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(w, &ww, &wh);
  float sx = float(engine::Screen::width()) / float(std::max(1, ww));
  float sy = float(engine::Screen::height()) / float(std::max(1, wh));
  return {x * sx, float(engine::Screen::height()) - y * sy};
}

// Without a graphics card, OpenGL is drawn in software too, by a large library and slowly: the
// game then draws into the window's own pixels and sends the display only what changed.
// SDL_RENDER_DRIVER, when set, decides.
bool drawIntoWindowSurface() {
  if (const char* asked = SDL_getenv("SDL_RENDER_DRIVER")) return std::strcmp(asked, "software") == 0;
#ifdef __linux__
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("renderD", 0) == 0) return false;
  return true;
#else
  return false;
#endif
}

void syncSize(SDL_Renderer* r) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r, &w, &h);
  if (w != engine::Screen::width() || h != engine::Screen::height()) engine::Screen::setSize(w, h);
}

}  // namespace

int runWindow(const std::string& startScene, const WindowOptions& options) {
#ifdef __linux__
  // No X11 or Wayland display and no driver asked for: say so in one line before SDL probes.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    noDisplay();
    return 1;
  }
#endif
  engine::host::prepareWindow();
  // A touch is one tap, not a touch and a mouse click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "sixdice: no display available (" << SDL_GetError()
              << "); run 'sixdice --headless' to play without a window\n";
    return 1;
  }
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    noDisplay();
    SDL_Quit();
    return 1;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow("Six Dice", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) {
    std::cerr << "sixdice: cannot open a window (" << SDL_GetError()
              << "); run 'sixdice --headless' to play without a window\n";
    SDL_Quit();
    return 1;
  }
  // The scene's first frame runs, and its art is rasterised on worker threads, while SDL makes
  // the renderer: the first frame presented is the scene's, as soon as the renderer can draw it.
  auto& world = engine::World::get();
  world.clock().setFixed(false);
  int pixelsWide = options.width, pixelsHigh = options.height;
  SDL_GetWindowSizeInPixels(window, &pixelsWide, &pixelsHigh);
  engine::Screen::setSize(pixelsWide, pixelsHigh);
  world.loadScene(startScene);
  world.endFrame();
  world.frame();
  bool running = true;
  // Nothing else touches the scene or the text engine while SDL makes the renderer.
  engine::Renderer::PrefetchPtr prefetch;
  engine::Workers::Task collecting([&prefetch] {
    engine::Renderer collector(nullptr);
    engine::Renderer::setCurrent(&collector);
    prefetch = collector.startPrefetch();
    engine::Renderer::setCurrent(nullptr);
  });
  const bool ownPixels = drawIntoWindowSurface();
  auto makeRenderer = [&]() -> SDL_Renderer* {
    if (ownPixels) {
      SDL_Surface* surface = SDL_GetWindowSurface(window);
      return surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    return r ? r : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  };
  // The window's pixels themselves, not a texture SDL would send through OpenGL.
  if (ownPixels) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* sdl = makeRenderer();
  collecting.join();
  if (!sdl) {
    std::cerr << "sixdice: cannot draw in the window (" << SDL_GetError() << ")\n";
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  engine::Platform::setWindowed(true);
  auto renderer = std::make_unique<engine::Renderer>(sdl);
  engine::Renderer::setCurrent(renderer.get());
  renderer->adopt(std::move(prefetch));
  renderer->layers()->persistent = ownPixels;
  syncSize(sdl);
  engine::Screen::requestRedraw();
  // A resized window has new pixels: drawn by a new renderer, the art rasterised again.
  auto remake = [&] {
    engine::Renderer::setCurrent(nullptr);
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    sdl = makeRenderer();
    if (!sdl) {
      running = false;
      return;
    }
    renderer = std::make_unique<engine::Renderer>(sdl);
    engine::Renderer::setCurrent(renderer.get());
    renderer->layers()->persistent = true;
  };

  bool audioTried = false;
  world.inputStep = [&] {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          running = false;
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            engine::EventSystem::pointerDown(toScreen(window, float(e.button.x), float(e.button.y)));
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            engine::EventSystem::pointerUp(toScreen(window, float(e.button.x), float(e.button.y)));
          break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
          int ww = 1, wh = 1;
          SDL_GetWindowSize(window, &ww, &wh);
          auto p = toScreen(window, e.tfinger.x * float(ww), e.tfinger.y * float(wh));
          if (e.type == SDL_FINGERDOWN)
            engine::EventSystem::pointerDown(p);
          else
            engine::EventSystem::pointerUp(p);
          break;
        }
        case SDL_TEXTINPUT:
          engine::EventSystem::textInput(e.text.text);
          break;
        case SDL_KEYDOWN: {
          using K = engine::EventSystem::Key;
          switch (e.key.keysym.sym) {
            case SDLK_BACKSPACE:
              engine::EventSystem::key(K::Backspace);
              break;
            case SDLK_LEFT:
              engine::EventSystem::key(K::Left);
              break;
            case SDLK_RIGHT:
              engine::EventSystem::key(K::Right);
              break;
            case SDLK_HOME:
              engine::EventSystem::key(K::Home);
              break;
            case SDLK_END:
              engine::EventSystem::key(K::End);
              break;
            case SDLK_q:
              if (e.key.keysym.mod & KMOD_CTRL) running = false;  // the turn under way is finished first
              break;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
              engine::EventSystem::key(K::Return);
              break;
            case SDLK_SPACE:
              engine::EventSystem::key(K::Space);
              break;
            case SDLK_ESCAPE:
              engine::EventSystem::key(K::Escape);
              break;
            case SDLK_1:
            case SDLK_2:
            case SDLK_3:
            case SDLK_4:
            case SDLK_5:
            case SDLK_6:
              engine::EventSystem::key(K(int(K::Digit1) + int(e.key.keysym.sym - SDLK_1)));
              break;
            case SDLK_KP_1:
            case SDLK_KP_2:
            case SDLK_KP_3:
            case SDLK_KP_4:
            case SDLK_KP_5:
            case SDLK_KP_6:
              engine::EventSystem::key(K(int(K::Digit1) + int(e.key.keysym.sym - SDLK_KP_1)));
              break;
            case SDLK_F11: {
              bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
              SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
              break;
            }
            default:
              break;
          }
          break;
        }
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            if (ownPixels) remake();
            if (!sdl) break;
            syncSize(sdl);
            engine::Screen::requestRedraw();
          } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            engine::Audio::setPaused(true);
          } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            engine::Audio::setPaused(false);
          } else if (e.window.event == SDL_WINDOWEVENT_HIDDEN || e.window.event == SDL_WINDOWEVENT_SHOWN) {
            engine::Audio::setPaused(e.window.event == SDL_WINDOWEVENT_HIDDEN);
          } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            renderer->layers()->forget();  // all of it is sent again
            engine::Screen::requestRedraw();
          }
          break;
        default:
          break;
      }
    }
  };
  world.renderStep = [&] {
    // Only when something changed: an idle game draws nothing and sleeps.
    bool animating = engine::TweenManager::running().size() > 0;
    if (!renderer || (!engine::Screen::takeRedraw() && !animating)) return;
    // While only a flourish plays (the reward button's wobble), every other frame is enough: it
    // stays smooth at 30 a second, and what else changed shows a frame later.
    if (engine::TweenManager::running().onlyDecorative() && engine::Time::frameCount() % 2) {
      engine::Screen::requestRedraw();
      return;
    }
    renderer->drawFrame();
    if (ownPixels) {
      const auto& areas = renderer->layers()->updatedAreas();
      std::vector<SDL_Rect> sent;
      for (const SDL_Rect& r : areas)
        if (r.w > 0 && r.h > 0) sent.push_back(r);
      if (areas.empty())
        SDL_UpdateWindowSurface(window);
      else if (!sent.empty())
        SDL_UpdateWindowSurfaceRects(window, sent.data(), int(sent.size()));
    }
    SDL_RenderPresent(sdl);
    // The sound device opens once the first frame is up (on a machine without a sound card,
    // finding that out takes a while); a sound asked for before then is not heard.
    if (!audioTried) {
      audioTried = true;
      engine::Audio::open();
    }
  };
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 frameTicks = frequency / 60;
  while (running) {
    Uint64 began = SDL_GetPerformanceCounter();
    world.frame();
    Uint64 spent = SDL_GetPerformanceCounter() - began;
    // Sleep to the next frame, waking early for input.
    engine::host::waitForNextFrame(spent < frameTicks ? int((frameTicks - spent) * 1000 / frequency) : 0);
  }
  world.inputStep = nullptr;
  world.renderStep = nullptr;
  engine::Renderer::setCurrent(nullptr);
  renderer.reset();
  engine::Audio::close();
  engine::Platform::setWindowed(false);
  if (sdl) SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace app
