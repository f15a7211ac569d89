/*
 * Starts the game, runs it in a window or headless, and closes it down. Control enters at run(),
 * which parses the arguments, takes hold of the data folder, opens the services on it, registers
 * the scenes and then hands over to runWindow() or runHeadless(), whose result it returns. Bad
 * arguments give 2, a held data folder or an unreadable script 1. Once openServices() has run,
 * every return from run() passes through closeServices().
 */
#include "app/App.hpp"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "app/Driver.hpp"
#include "app/Options.hpp"
#include "app/Quit.hpp"
#include "app/Screenshot.hpp"
#include "app/Window.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/render/ArtCache.hpp"
#include "engine/render/Sprites.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/services/Host.hpp"
#include "engine/services/LocalTime.hpp"
#include "engine/services/Platform.hpp"
#include "engine/services/Random.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/Game.hpp"

namespace app {

namespace fs = std::filesystem;

// SIXDICE_ASSETS wins as it stands, with no look at what it holds. The places beside the program
// count only if they contain a sprites folder, and the path built into the program is the last
// resort, returned unchecked.
std::filesystem::path assetFolder() {
  if (const char* env = SDL_getenv("SIXDICE_ASSETS")) return env;
  // Installed, share/sixdice beside bin/; a build folder's own assets/; else the source tree.
  std::vector<fs::path> places;
  // SDL allocates this string, so it is freed here once both paths are built from it. If SDL
  // cannot tell the folder it returns null, the list stays empty and the built-in path is used.
  if (char* base = SDL_GetBasePath()) {
    places.push_back((fs::path(base) / SIXDICE_DATA_FROM_BIN).lexically_normal());
    places.push_back(fs::path(base) / "assets");
    SDL_free(base);
  }
  // With an error code, a place that cannot be examined counts as absent instead of throwing.
  std::error_code ec;
  for (const fs::path& p : places)
    if (fs::exists(p / "sprites", ec)) return p;
  return SIXDICE_ASSET_DIR;
}

void openServices(const std::string& dataFolder) {
  engine::Sprites::setFolder(assetFolder() / "sprites");
  std::error_code ec;
  // Comes before the log, analytics and store are opened on the folder; one that already exists is
  // no error.
  fs::create_directories(dataFolder, ec);
  engine::Platform::setDataFolder(dataFolder);
  engine::DevLog::openFile(dataFolder);
  engine::Analytics::openFile(dataFolder);
  engine::SettingsStore::open(dataFolder);
}

// A data folder given by the caller keeps its art cache inside it, apart from the host's usual
// one.
std::filesystem::path artCacheFolder(const std::optional<std::string>& dataDir) {
  if (dataDir) return fs::path(*dataDir) / "art-cache";
  return engine::host::artCacheFolder();
}

// The reverse of the opening order: the log is still open while the store and analytics close.
void closeServices() {
  engine::SettingsStore::close();
  engine::Analytics::closeFile();
  engine::DevLog::closeFile();
}

namespace {

int runHeadless(const Options& o, const std::string& startScene) {
  auto& world = engine::World::get();
  world.clock().setFixed(true);
  installQuitSignals();
  // Sound only where a driver is asked for (such as SDL's disk driver in tests).
  if (SDL_getenv("SDL_AUDIODRIVER")) engine::Audio::open();
  // Only without a script is startScene loaded here; the commands then come from standard input. A
  // script, from a file or from standard input as "-", starts with no scene loaded by this
  // function.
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
  // Two copies on one folder would each save over the other's progress.
  if (!engine::host::holdDataFolder(data)) {
    std::string why = "Six Dice is already running: another copy of the game is using " + data + ".";
    std::cerr << "sixdice: " << why << '\n';
    if (!o->headless) engine::host::showStartError(why);
    return 1;
  }
  openServices(data);
  engine::ArtCache::setFolder(artCacheFolder(o->dataDir));
  if (o->seed)
    engine::Random::seed(*o->seed);
  else
    engine::Random::seedFromSystem();
  game::registerScenes();
  game::configure({o->debug, o->adsDelay, o->adsFill});
  std::string startScene = o->scene ? *o->scene : std::string(game::startScene());
  // Must follow registerScenes(), or no name would be known yet.
  if (!engine::World::get().hasScene(startScene)) {
    std::cerr << "sixdice: unknown scene '" << startScene << "'\n";
    closeServices();
    return 2;
  }
  int code;
  if (o->now) {
    auto t = engine::LocalTime::parse(*o->now);
    if (!t) {
      std::cerr << "sixdice: --now needs a local time such as \""
                << engine::LocalTime::format(engine::LocalTime::now()) << "\", not \"" << *o->now << "\"\n";
      closeServices();
      return 2;
    }
    // Set before either branch loads a scene, so the first scene already reads the chosen time.
    engine::LocalTime::startAt(*t);
  }
  if (o->headless) {
    if (o->size) engine::Screen::setSize(o->size->first, o->size->second);
    code = runHeadless(*o, startScene);
  } else {
    WindowOptions w;
    if (o->size) {
      std::tie(w.width, w.height) = *o->size;
    } else {
      int pw = 0, ph = 0;
      engine::host::preferredWindowSize(pw, ph);
      // Both sides must be positive: an answer of 540 by 0 leaves the defaults of WindowOptions.
      if (pw > 0 && ph > 0) std::tie(w.width, w.height) = std::pair(pw, ph);
    }
    w.fullscreen = o->fullscreen;
    engine::SettingsStore::waitForWrites(false);  // a frame shows what is written, never waits for it
    code = runWindow(startScene, w);
  }
  // Runs while the scene and the store are both still there. Headless and window runs alike come
  // through here, even after a script that could not be read.
  finishTurnUnderWay();
  engine::Audio::finishRecording();
  engine::World::get().shutdown();  // the scene ends before the services it uses
  releaseScreenshotRenderer();
  engine::Audio::close();
  closeServices();
  return code;
}

}  // namespace app
