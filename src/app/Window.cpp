#include "app/Window.hpp"

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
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

namespace {

// The windowed game, one step a member: the window opened, the first frame run while SDL makes
// the renderer, then frames until the window closes, each taking SDL's events and drawing only
// when something changed.
class WindowGame {
 public:
  explicit WindowGame(const WindowOptions& options) : options_(options) {}
  int run(const std::string& startScene);

 private:
  bool openWindow();
  bool startWithRenderer(const std::string& startScene);
  SDL_Renderer* makeSdlRenderer();
  void remakeRenderer();
  void takeEvents();
  void handle(const SDL_Event& e);
  void keyDown(const SDL_KeyboardEvent& k);
  void windowEvent(const SDL_WindowEvent& w);
  void present();
  void sendGlFrame(bool afterRest);
  void loop();
  void close();

  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<engine::Renderer> renderer_;
  bool ownPixels_ = false;
  bool running_ = true;
  bool audioTried_ = false;
  // Frames in a row that drew nothing and took no input: past kRestingFrames the game is at rest.
  static constexpr int kRestingFrames = 6;
  int restingFrames_ = 0;
  // Through OpenGL: a frame drawn after a rest (the countdown's tick) is sent to the window in
  // the parts that changed, and the back buffer, not swapped, still holds it for the next one.
  // Frames that follow each other are swapped, in step with the display.
  bool glParts_ = false;
  bool backHoldsLast_ = false;
  bool sentInParts_ = false;  // said once in the log
};

int WindowGame::run(const std::string& startScene) {
  if (!openWindow()) return 1;
  if (!startWithRenderer(startScene)) return 1;
  auto& world = engine::World::get();
  world.inputStep = [this] { takeEvents(); };
  world.renderStep = [this] { present(); };
  loop();
  close();
  return 0;
}

// SDL and the window; false, with one line saying why, when there is no display to open it on.
bool WindowGame::openWindow() {
#ifdef __linux__
  // No X11 or Wayland display and no driver asked for: say so in one line before SDL probes.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    noDisplay();
    return false;
  }
#endif
  engine::host::prepareWindow();
  // A touch is one tap, not a touch and a mouse click.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "sixdice: no display available (" << SDL_GetError()
              << "); run 'sixdice --headless' to play without a window\n";
    return false;
  }
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    noDisplay();
    SDL_Quit();
    return false;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("Six Dice", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, flags);
  if (!window_) {
    std::cerr << "sixdice: cannot open a window (" << SDL_GetError()
              << "); run 'sixdice --headless' to play without a window\n";
    SDL_Quit();
    return false;
  }
  return true;
}

// The scene's first frame runs, and its art is rasterised on worker threads, while SDL makes the
// renderer: the first frame presented is the scene's, as soon as the renderer can draw it.
bool WindowGame::startWithRenderer(const std::string& startScene) {
  auto& world = engine::World::get();
  world.clock().setFixed(false);
  int pixelsWide = options_.width, pixelsHigh = options_.height;
  SDL_GetWindowSizeInPixels(window_, &pixelsWide, &pixelsHigh);
  engine::Screen::setSize(pixelsWide, pixelsHigh);
  world.loadScene(startScene);
  world.endFrame();
  world.frame();
  // Nothing else touches the scene or the text engine while SDL makes the renderer.
  engine::Renderer::PrefetchPtr prefetch;
  engine::Workers::Task collecting([&prefetch] {
    engine::Renderer collector(nullptr);
    engine::Renderer::setCurrent(&collector);
    prefetch = collector.startPrefetch();
    engine::Renderer::setCurrent(nullptr);
  });
  ownPixels_ = drawIntoWindowSurface();
  // The window's pixels themselves, not a texture SDL would send through OpenGL.
  if (ownPixels_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  sdl_ = makeSdlRenderer();
  collecting.join();
  if (!sdl_) {
    std::cerr << "sixdice: cannot draw in the window (" << SDL_GetError() << ")\n";
    SDL_DestroyWindow(window_);
    SDL_Quit();
    return false;
  }
  engine::Platform::setWindowed(true);
  renderer_ = std::make_unique<engine::Renderer>(sdl_);
  engine::Renderer::setCurrent(renderer_.get());
  renderer_->setArtInBackground(true);
  renderer_->adopt(std::move(prefetch));
  renderer_->layers()->persistent = ownPixels_;
  if (ownPixels_) renderer_->layers()->setOwnPixels(SDL_GetWindowSurface(window_));
  SDL_RendererInfo info{};
  glParts_ = !ownPixels_ && SDL_GetRendererInfo(sdl_, &info) == 0 && std::strcmp(info.name, "opengl") == 0;
  renderer_->layers()->inParts = glParts_;
  syncSize(sdl_);
  engine::Screen::requestRedraw();
  return true;
}

SDL_Renderer* WindowGame::makeSdlRenderer() {
  if (ownPixels_) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    return surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  }
  SDL_Renderer* r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  return r ? r : SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
}

// A resized window has new pixels: drawn by a new renderer, the art rasterised again.
void WindowGame::remakeRenderer() {
  engine::Renderer::setCurrent(nullptr);
  renderer_.reset();
  SDL_DestroyRenderer(sdl_);
  sdl_ = makeSdlRenderer();
  if (!sdl_) {
    running_ = false;
    return;
  }
  renderer_ = std::make_unique<engine::Renderer>(sdl_);
  engine::Renderer::setCurrent(renderer_.get());
  renderer_->setArtInBackground(true);
  renderer_->layers()->persistent = true;
  if (ownPixels_) renderer_->layers()->setOwnPixels(SDL_GetWindowSurface(window_));
}

void WindowGame::takeEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    restingFrames_ = 0;
    handle(e);
  }
}

void WindowGame::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        engine::EventSystem::pointerDown(toScreen(window_, float(e.button.x), float(e.button.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        engine::EventSystem::pointerUp(toScreen(window_, float(e.button.x), float(e.button.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      int ww = 1, wh = 1;
      SDL_GetWindowSize(window_, &ww, &wh);
      auto p = toScreen(window_, e.tfinger.x * float(ww), e.tfinger.y * float(wh));
      if (e.type == SDL_FINGERDOWN)
        engine::EventSystem::pointerDown(p);
      else
        engine::EventSystem::pointerUp(p);
      break;
    }
    case SDL_TEXTINPUT:
      engine::EventSystem::textInput(e.text.text);
      break;
    case SDL_KEYDOWN:
      keyDown(e.key);
      break;
    case SDL_WINDOWEVENT:
      windowEvent(e.window);
      break;
    default:
      break;
  }
}

void WindowGame::keyDown(const SDL_KeyboardEvent& k) {
  using K = engine::EventSystem::Key;
  switch (k.keysym.sym) {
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
      if (k.keysym.mod & KMOD_CTRL) running_ = false;  // the turn under way is finished first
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
      engine::EventSystem::key(K(int(K::Digit1) + int(k.keysym.sym - SDLK_1)));
      break;
    case SDLK_KP_1:
    case SDLK_KP_2:
    case SDLK_KP_3:
    case SDLK_KP_4:
    case SDLK_KP_5:
    case SDLK_KP_6:
      engine::EventSystem::key(K(int(K::Digit1) + int(k.keysym.sym - SDLK_KP_1)));
      break;
    case SDLK_F11: {
      bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
      SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      break;
    }
    default:
      break;
  }
}

void WindowGame::windowEvent(const SDL_WindowEvent& w) {
  if (w.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    if (ownPixels_) remakeRenderer();
    if (!sdl_) return;
    syncSize(sdl_);
    engine::Screen::requestRedraw();
  } else if (w.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    engine::Audio::setPaused(true);
  } else if (w.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
    engine::Audio::setPaused(false);
  } else if (w.event == SDL_WINDOWEVENT_HIDDEN || w.event == SDL_WINDOWEVENT_SHOWN) {
    engine::Audio::setPaused(w.event == SDL_WINDOWEVENT_HIDDEN);
  } else if (w.event == SDL_WINDOWEVENT_EXPOSED) {
    renderer_->layers()->forget();  // all of it is sent again
    engine::Screen::requestRedraw();
  }
}

// Only when something changed: an idle game draws nothing and sleeps.
void WindowGame::present() {
  bool animating = engine::TweenManager::running().size() > 0;
  if (!renderer_ || (!engine::Screen::takeRedraw() && !animating)) {
    ++restingFrames_;
    return;
  }
  const bool afterRest = restingFrames_ >= kRestingFrames;
  restingFrames_ = 0;
  // While only a flourish plays (the reward button's wobble), every other frame is enough: it
  // stays smooth at 30 a second, and what else changed shows a frame later.
  if (engine::TweenManager::running().onlyDecorative() && engine::Time::frameCount() % 2) {
    engine::Screen::requestRedraw();
    return;
  }
  renderer_->layers()->holdsLast = backHoldsLast_;
  renderer_->drawFrame();
  if (glParts_) {
    sendGlFrame(afterRest);
  } else {
    if (ownPixels_) {
      const auto& areas = renderer_->layers()->updatedAreas();
      std::vector<SDL_Rect> sent;
      for (const SDL_Rect& r : areas)
        if (r.w > 0 && r.h > 0) sent.push_back(r);
      if (areas.empty())
        SDL_UpdateWindowSurface(window_);
      else if (!sent.empty())
        SDL_UpdateWindowSurfaceRects(window_, sent.data(), int(sent.size()));
    }
    SDL_RenderPresent(sdl_);
  }
  // The sound device opens once the first frame is up (on a machine without a sound card,
  // finding that out takes a while); a sound asked for before then is not heard.
  if (!audioTried_) {
    audioTried_ = true;
    engine::Audio::open();
  }
}

void WindowGame::sendGlFrame(bool afterRest) {
  const auto& areas = renderer_->layers()->updatedAreas();
  if (afterRest && !areas.empty()) {
    SDL_RenderFlush(sdl_);
    if (engine::host::presentAreas(window_, areas)) {
      if (!sentInParts_) engine::DevLog::info("The window is sent only what changes at rest.");
      sentInParts_ = true;
      backHoldsLast_ = true;
      return;
    }
    glParts_ = renderer_->layers()->inParts = false;  // the system cannot: every frame is swapped
  }
  SDL_RenderPresent(sdl_);
  backHoldsLast_ = false;  // a swapped back buffer holds nothing known
}

void WindowGame::loop() {
  auto& world = engine::World::get();
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  // At rest the frames come 10 a second, not 60: what changes next is drawn at most 100 ms late
  // and at full rate from then on, and input wakes the wait at once. Each wake-up costs the X
  // connection's poll and the frame, so fewer of them is most of what a game at rest saves.
  while (running_) {
    const Uint64 frameTicks = frequency / (restingFrames_ >= kRestingFrames ? 10 : 60);
    Uint64 began = SDL_GetPerformanceCounter();
    world.frame();
    Uint64 spent = SDL_GetPerformanceCounter() - began;
    // Sleep to the next frame, waking early for input.
    engine::host::waitForNextFrame(spent < frameTicks ? int((frameTicks - spent) * 1000 / frequency) : 0);
  }
}

void WindowGame::close() {
  auto& world = engine::World::get();
  world.inputStep = nullptr;
  world.renderStep = nullptr;
  engine::Renderer::setCurrent(nullptr);
  renderer_.reset();
  engine::Audio::close();
  engine::Platform::setWindowed(false);
  if (sdl_) SDL_DestroyRenderer(sdl_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

}  // namespace

int runWindow(const std::string& startScene, const WindowOptions& options) {
  return WindowGame(options).run(startScene);
}

}  // namespace app
