#include "app/App.hpp"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/Driver.hpp"
#include "app/Options.hpp"
#include "engine/core/World.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/services/Platform.hpp"
#include "engine/services/Random.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/global/GameSetup.hpp"

namespace app {

namespace fs = std::filesystem;

void openServices(const std::string& dataFolder) {
  std::error_code ec;
  fs::create_directories(dataFolder, ec);
  engine::Platform::setDataFolder(dataFolder);
  engine::DevLog::openFile(dataFolder);
  engine::Analytics::openFile(dataFolder);
  engine::SettingsStore::open(dataFolder);
}

void closeServices() {
  engine::SettingsStore::close();
  engine::Analytics::closeFile();
  engine::DevLog::closeFile();
}

namespace {

int runHeadless(const Options& o, const std::string& startScene) {
  auto& world = engine::World::get();
  world.clock().setFixed(true);
  if (!o.script) {
    world.loadScene(startScene);
    world.endFrame();
    return runScript(std::cin, std::cout, std::cerr);
  }
  if (*o.script == "-") return runScript(std::cin, std::cout, std::cerr);
  std::ifstream file(*o.script);
  if (!file) {
    std::cerr << "sixdice: cannot read the script " << *o.script << '\n';
    return 1;
  }
  return runScript(file, std::cout, std::cerr);
}

int runWindowed(const std::string& startScene) {
#ifdef __linux__
  // No X11 or Wayland display and no driver asked for: say so in one line before SDL probes.
  if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    std::cerr << "sixdice: no display found; run 'sixdice --headless' to play without a window\n";
    return 1;
  }
#endif
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "sixdice: no display available (" << SDL_GetError()
              << "); run 'sixdice --headless' to play without a window\n";
    return 1;
  }
  // Without a display SDL falls back to drivers that show nothing; say so unless asked for.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
    std::cerr << "sixdice: no display found; run 'sixdice --headless' to play without a window\n";
    SDL_Quit();
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Six Dice", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        540, 960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::cerr << "sixdice: cannot open a window (" << SDL_GetError()
              << "); run 'sixdice --headless' to play without a window\n";
    SDL_Quit();
    return 1;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  engine::Platform::setWindowed(true);

  auto& world = engine::World::get();
  world.clock().setFixed(false);
  world.renderStep = [renderer] {
    SDL_SetRenderDrawColor(renderer, 10, 60, 40, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  };
  world.loadScene(startScene);
  world.endFrame();
  bool running = true;
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) running = false;
    world.frame();
    if (!renderer) SDL_Delay(16);
  }
  world.renderStep = nullptr;
  if (renderer) SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace

int run(const std::vector<std::string>& args) {
  std::string error;
  auto o = parseOptions(args, error);
  if (!o) {
    std::cerr << "sixdice: " << error << "\n" << usage();
    return 2;
  }
  if (o->help) {
    std::cout << usage();
    return 0;
  }
  if (o->version) {
    std::cout << "sixdice " << engine::AppInfo::version() << '\n';
    return 0;
  }
  std::string data = o->dataDir ? *o->dataDir : engine::Platform::defaultDataFolder().string();
  openServices(data);
  if (o->seed) engine::Random::seed(*o->seed);
  else engine::Random::seedFromSystem();
  game::registerScenes();
  std::string startScene = o->scene ? *o->scene : game::kStartScene;
  if (!engine::World::get().hasScene(startScene)) {
    std::cerr << "sixdice: unknown scene '" << startScene << "'\n";
    closeServices();
    return 2;
  }
  int code = o->headless ? runHeadless(*o, startScene) : runWindowed(startScene);
  closeServices();
  return code;
}

}  // namespace app
