#include "app/Quit.hpp"

#include <csignal>

#include "engine/core/World.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/Game.hpp"

namespace app {

namespace {
// The type a signal handler may portably write; the handler does nothing more.
volatile std::sig_atomic_t requested = 0;

void onSignal(int) {
  requested = 1;
}
}  // namespace

void installQuitSignals() {
  struct sigaction action = {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocking read returns, and the script ends there
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool quitRequested() {
  return requested != 0;
}

void finishTurnUnderWay() {
  if (!game::turnUnderWay()) return;
  engine::DevLog::info("Finishing the turn under way before quitting.");
  auto& world = engine::World::get();
  world.inputStep = nullptr;
  world.renderStep = nullptr;
  world.clock().setFixed(true);
  engine::SettingsStore::waitForWrites(true);  // its own clock now: a reveal waits for its journal
  constexpr int kMostFrames = 30 * 60;
  for (int i = 0; i < kMostFrames && game::turnUnderWay(); ++i)
    world.frame();
  if (game::turnUnderWay())
    engine::DevLog::error("The turn under way did not end within 30 s; quitting anyway.");
}

}  // namespace app
