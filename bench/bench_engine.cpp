// Engine costs that every scene pays: hub notifications, tweens, frames, durable saves.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "TempDataFolder.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/tween/Tween.hpp"
#include "game/playscene/PlayScene_GameStateManager.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace {

// Counts its own calls: the smallest handler with an effect, so the time measured is mostly the
// hub's way to ten subscribers.
struct Subscriber {
  int seen = 0;
  void HandleOnPlayStateChange() { ++seen; }
};

void BM_HubNotifyTenSubscribers(benchmark::State& state) {
  auto& hub = game::PlayScene_GameStateManager::Instance();
  // Made at its full size and not grown: the hub is given the address of each element, and a
  // reallocation would leave it calling into freed memory.
  std::vector<Subscriber> subs(10);
  for (auto& s : subs)
    hub.subscribe({&s, &Subscriber::HandleOnPlayStateChange});
  for (auto _ : state)
    hub.SetGameState(game::PlaySceneGameState::SPINNING);
  // The hub outlives this function and the vector does not, so each subscriber is taken out with
  // the same object and method it was added with.
  for (auto& s : subs)
    hub.unsubscribe({&s, &Subscriber::HandleOnPlayStateChange});
  benchmark::DoNotOptimize(subs[9].seen);
}
BENCHMARK(BM_HubNotifyTenSubscribers);

// Times the tween manager's update alone, not a whole world frame: the scene is empty but for the
// thousand objects, and each carries one tween.
void BM_ThousandTweensOneFrame(benchmark::State& state) {
  auto& world = engine::World::get();
  world.clock().setFixed(true);
  world.registerScene("bench", [](engine::Scene&) {});
  world.loadScene("bench");
  world.endFrame();
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < 1000; ++i)
    objects.push_back(world.createObject("o"));
  // The duration of 1e9 keeps every tween running throughout. At 1/60 an update, even 60 million
  // iterations use up only 1,000,000 of it, so the later ones still update the full thousand.
  for (auto* o : objects)
    engine::tween::move(o->transform(), {5, 5, 0}, 1e9)->setEase(engine::Ease::OutQuad);
  engine::TweenManager::running().update(0);  // past their first frame
  world.clock().tick();
  for (auto _ : state)
    engine::TweenManager::running().update(1.0 / 60);
  // The tweens are nowhere near their end, so they are dropped by hand rather than left for the
  // benchmarks that follow in this process.
  engine::TweenManager::running().clear();
}
BENCHMARK(BM_ThousandTweensOneFrame);

class Ticker : public engine::Component {
 public:
  int n = 0;

 protected:
  void update() override { ++n; }
};

// The scene builds its 500 objects as it loads, each with one Ticker. One frame is run before the
// loop, so what a component needs only in its first frame is not timed.
void BM_IdleFrameFiveHundredObjects(benchmark::State& state) {
  auto& world = engine::World::get();
  world.clock().setFixed(true);
  world.registerScene("bench500", [](engine::Scene& s) {
    for (int i = 0; i < 500; ++i)
      s.create("o")->addComponent<Ticker>();
  });
  world.loadScene("bench500");
  world.endFrame();
  world.frame();
  for (auto _ : state)
    world.frame();
}
BENCHMARK(BM_IdleFrameFiveHundredObjects);

// A wallet save, durable: with its second copy as the game keeps it (1), and the store alone (0).
void BM_DurableWalletSave(benchmark::State& state) {
  // On the same file system as the user data folder would be.
  auto dir = std::filesystem::path(std::getenv("HOME") ? std::getenv("HOME") : "/tmp") /
             (".sixdice-bench-" + std::to_string(std::random_device{}()));
  engine::DevLog::setEcho(false);
  // Arg 1 guards two keys, Arg 0 none. Both arms spell out the vector type because a bare braced
  // list cannot be an operand of the conditional operator.
  engine::SettingsStore::guard(state.range(0) ? std::vector<std::string>{"savedBalance", "rewardCoinsOwed"}
                                              : std::vector<std::string>{});
  engine::SettingsStore::open(dir);
  for (auto _ : state)
    game::StaticVar_Global::changeBalance(1);
  engine::SettingsStore::guard({});
  // The store goes back to the process's folder before the other one is deleted, so it is not left
  // open on files that are gone.
  engine::SettingsStore::open(bench::tempDataFolder().path());  // the process's own again
  std::filesystem::remove_all(dir);
}
// Real time, because a durable save waits on the disk, and CPU time would leave that wait out.
BENCHMARK(BM_DurableWalletSave)->Arg(1)->Arg(0)->UseRealTime();

// One physics step with six dice tumbling in a tray (floor and four walls).
void BM_PhysicsStepSixDice(benchmark::State& state) {
  auto& world = engine::World::get();
  engine::PhysicsWorld::install();
  world.registerScene("physics-bench", [](engine::Scene& s) {
    // Gives a fixed part of the tray a collider but no Rigidbody; only the dice get both.
    auto box = [&](const char* name, engine::Vec3 at, engine::Vec3 size) {
      engine::GameObject* g = s.create(name);
      g->transform().setPosition(at);
      g->addComponent<engine::BoxCollider>()->size = size;
    };
    box("Floor", {0, -0.5f, 0}, {12, 1, 12});
    box("WallN", {0, 2, 6}, {12, 5, 1});
    box("WallS", {0, 2, -6}, {12, 5, 1});
    box("WallE", {6, 2, 0}, {1, 5, 12});
    box("WallW", {-6, 2, 0}, {1, 5, 12});
    // Centres run from -2.5 to 2.5, one unit apart. With edges of 0.8 the dice start 0.2 clear of
    // each other.
    for (int i = 0; i < 6; ++i) {
      engine::GameObject* d = s.create("Die" + std::to_string(i));
      d->transform().setPosition({-2.5f + float(i), 1.5f, 0});
      d->addComponent<engine::BoxCollider>()->size = {0.8f, 0.8f, 0.8f};
      d->addComponent<engine::Rigidbody>();
    }
  });
  world.loadScene("physics-bench");
  world.endFrame();
  world.frame();
  auto throwAll = [&] {
    for (int i = 0; i < 6; ++i) {
      auto* b = world.find("Die" + std::to_string(i))->getComponent<engine::Rigidbody>();
      // The sideways push depends on the index, so the dice part and collide: x cycles through -1,
      // 0, 1 and z alternates between -1 and 1. Die 4 gets {0, 4, -1}, die 5 gets {1, 4, 1}.
      b->addImpulse({float(i % 3) - 1, 4, float(i % 2) * 2 - 1});
      b->addTorqueImpulse({1, float(i) * 0.3f, 0.5f});
    }
  };
  throwAll();
  int steps = 0;
  for (auto _ : state) {
    // Dice at rest would make the steps cheaper. A hundred steps of 0.02 are two simulated
    // seconds; the new throw is timed too, but its cost is spread over those hundred steps.
    if (++steps % 100 == 0) throwAll();  // keep them tumbling
    engine::PhysicsWorld::get().step(0.02f);
  }
}
BENCHMARK(BM_PhysicsStepSixDice);

}  // namespace
