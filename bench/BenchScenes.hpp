#pragma once
// Loading a scene headless with a fixed clock, and tapping a control, for the scene benchmarks.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "TempDataFolder.hpp"
#include "app/App.hpp"
#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Sprites.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/services/Random.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/Game.hpp"

namespace bench {

inline auto& world() {
  return engine::World::get();
}

inline void tap(const char* path) {
  engine::GameObject* g = world().find(path);
  auto c = g->getComponent<engine::RectTransform>()->screenRect().centre();
  engine::EventSystem::pointerDown(c);
  engine::EventSystem::pointerUp(c);
}

// The screen the scene benchmarks draw: 540 x 960, or SIXDICE_BENCH_SIZE such as "1080x1920".
struct Size {
  int width = 540, height = 960;
};
inline Size screenSize() {
  Size s;
  if (const char* e = std::getenv("SIXDICE_BENCH_SIZE")) {
    int w = 0, h = 0;
    if (std::sscanf(e, "%dx%d", &w, &h) == 2 && w > 0 && h > 0 && w <= 8192 && h <= 8192) s = {w, h};
  }
  return s;
}
inline std::string sizeLabel() {
  return std::to_string(screenSize().width) + "x" + std::to_string(screenSize().height);
}

// Opens the scene at the benchmark screen size (set up once a process, seeded) and runs its
// first frame.
inline void open(std::string_view scene) {
  static bool ready = false;
  if (!ready) {
    ready = true;
    engine::DevLog::setEcho(false);
    engine::Sprites::setFolder(app::assetFolder() / "sprites");
    engine::Screen::setSize(screenSize().width, screenSize().height);
    world().clock().setFixed(true);
    engine::Random::seed(2026);  // the same turns every run, so runs compare
    game::registerScenes();
  }
  if (engine::SceneManager::activeSceneName() == scene) return;
  world().loadScene(std::string(scene));
  world().endFrame();
  world().frame();
}

// In the dice roller: plays until the roll button is back, then presses it; the first volley is
// in that frame.
inline void throwDice() {
  engine::GameObject* roll = world().find("Canvas/RollButton");
  for (int i = 0; i < 60 * 30 && !roll->activeSelf(); ++i)
    world().frame();
  world().frame();
  tap("Canvas/RollButton");
}

}  // namespace bench
