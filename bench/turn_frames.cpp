// The longest frames of turns on each betting table, in wall time, as a window would have them:
// frames paced at 60 a second, a tap counted in the frame it comes in, and the store on a disk
// (TMPDIR, /var/tmp unless set). Preloaded with slow_sync, every sync takes 10 ms, as a phone's
// flash can. Prints a line a table: turns [default 5], frames, the longest, the 99th percentile
// and how many took more than 20 ms.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "BenchScenes.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Button.hpp"
#include "game/multiplayerscene/MP_GameStateManager.hpp"
#include "game/playscene/PlayScene_GameStateManager.hpp"
#include "game/slotmachine/SlotScene_GameStateManager.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace {

using bench::world;
using Clock = std::chrono::steady_clock;

struct Paced {
  Clock::time_point next = Clock::now();
  std::vector<double> ms;  // each frame's wall time, a tap before it included
  // A frame (after what comes before it in the same tick), then the wait until the next tick.
  void frame(const std::function<void()>& before = nullptr) {
    auto t0 = Clock::now();
    if (before) before();
    world().frame();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
  }
};

bool buttonTakes(const char* path) {
  auto* g = world().find(path);
  auto* b = g ? g->getComponent<engine::Button>() : nullptr;
  return b && b->acceptsTaps();
}

// Frames until done() holds, a tap in the first frame when one is given; at most a minute.
void playUntil(Paced& p, const std::function<bool()>& done, const char* tap = nullptr) {
  for (int i = 0; i < 3600; ++i) {
    if (i == 0 && tap)
      p.frame([tap] { bench::tap(tap); });
    else
      p.frame();
    if (done()) return;
  }
  std::fprintf(stderr, "a turn did not end\n");
  std::exit(1);
}

void classicTurn(Paced& p, bool first) {
  using S = game::PlaySceneGameState;
  auto state = [] { return game::PlayScene_GameStateManager::Instance().gameState(); };
  if (first) {
    p.frame([] { bench::tap("Canvas/FaceButtons/FaceButton0"); });
    p.frame([] { bench::tap("Canvas/PlaceYourBet/Card/Bet10"); });
  }
  playUntil(
      p, [&] { return state() == S::GAMEOVER && buttonTakes("Canvas/SpinButton"); }, "Canvas/SpinButton");
  for (int i = 0; i < 90; ++i)
    p.frame();  // the coins land, the popup ends
}

void slotTurn(Paced& p, bool) {
  auto state = [] { return game::SlotScene_GameStateManager::Instance().gameState(); };
  playUntil(
      p, [&] { return state() == game::Slot_GameState::GAMEOVER && buttonTakes("Canvas/SpinButton"); },
      "Canvas/SpinButton");
}

void bankTurn(Paced& p, bool first) {
  using S = game::MPGameState;
  auto state = [] { return game::MP_GameStateManager::Instance().gameState(); };
  const char* spin = "Canvas/SlotHandle/SpinButton";
  if (!first)
    playUntil(
        p, [&] { return state() == S::ALLOW_SPIN && buttonTakes(spin); }, spin);  // New Game
  playUntil(
      p, [&] { return state() == S::GAMEOVER && buttonTakes(spin); }, spin);
}

struct Table {
  const char* scene;
  void (*turn)(Paced&, bool first);
  const char* ready;  // a control that takes taps once the table is ready for a turn
};

}  // namespace

int main(int argc, char** argv) {
  const int turns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  setenv("TMPDIR", getenv("TMPDIR") ? getenv("TMPDIR") : "/var/tmp", 1);
  bench::TempDataFolder data;
  engine::SettingsStore::waitForWrites(false);  // as in a window: a frame never waits for the disk
  const Table tables[] = {
      {"playscene", classicTurn, "Canvas/FaceButtons/FaceButton0"},
      {"slotmachinescene", slotTurn, "Canvas/SpinButton"},
      {"multiplayerscene", bankTurn, "Canvas/SlotHandle/SpinButton"},
  };
  for (const Table& t : tables) {
    game::StaticVar_Global::setCurrentBalance(100000);
    bench::open(t.scene);
    Paced p;
    playUntil(p, [&] { return buttonTakes(t.ready); });
    p.ms.clear();
    for (int i = 0; i < turns; ++i)
      t.turn(p, i == 0);
    std::vector<double> sorted = p.ms;
    std::sort(sorted.begin(), sorted.end());
    const double longest = sorted.back(), p99 = sorted[sorted.size() * 99 / 100];
    const long over = std::count_if(sorted.begin(), sorted.end(), [](double ms) { return ms > 20; });
    std::printf("%s: %d turns, %zu frames: longest %.1f ms, 99th percentile %.2f ms, over 20 ms: %ld\n",
                t.scene, turns, sorted.size(), longest, p99, over);
    world().loadScene("emptyscene");
    world().endFrame();
    world().frame();
  }
  engine::SettingsStore::instance().settle();
  return 0;
}
