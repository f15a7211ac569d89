// Engine costs that every scene pays: hub notifications, tweens, frames, durable saves.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/World.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/tween/Tween.hpp"
#include "game/global/StaticVar_Global.hpp"
#include "game/playscene/PlayScene_GameStateManager.hpp"

namespace {

struct Subscriber {
  int seen = 0;
  void HandleOnPlayStateChange() { ++seen; }
};

void BM_HubNotifyTenSubscribers(benchmark::State& state) {
  auto& hub = game::PlayScene_GameStateManager::Instance();
  std::vector<Subscriber> subs(10);
  for (auto& s : subs)
    hub.subscribe({&s, &Subscriber::HandleOnPlayStateChange});
  for (auto _ : state)
    hub.SetGameState(game::PlaySceneGameState::SPINNING);
  for (auto& s : subs)
    hub.unsubscribe({&s, &Subscriber::HandleOnPlayStateChange});
  benchmark::DoNotOptimize(subs[9].seen);
}
BENCHMARK(BM_HubNotifyTenSubscribers);

void BM_ThousandTweensOneFrame(benchmark::State& state) {
  auto& world = engine::World::get();
  world.clock().setFixed(true);
  world.registerScene("bench", [](engine::Scene&) {});
  world.loadScene("bench");
  world.endFrame();
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < 1000; ++i)
    objects.push_back(world.createObject("o"));
  for (auto* o : objects)
    engine::tween::move(o->transform(), {5, 5, 0}, 1e9)->setEase(engine::Ease::OutQuad);
  world.tweens().update(0);  // past their first frame
  world.clock().tick();
  for (auto _ : state)
    world.tweens().update(1.0 / 60);
  world.tweens().clear();
}
BENCHMARK(BM_ThousandTweensOneFrame);

class Ticker : public engine::Component {
 public:
  int n = 0;

 protected:
  void update() override { ++n; }
};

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

void BM_DurableWalletSave(benchmark::State& state) {
  // On the same file system as the user data folder would be.
  auto dir = std::filesystem::path(std::getenv("HOME") ? std::getenv("HOME") : "/tmp") /
             (".sixdice-bench-" + std::to_string(std::random_device{}()));
  engine::DevLog::setEcho(false);
  engine::SettingsStore::open(dir);
  for (auto _ : state) {
    game::StaticVar_Global::addToBalance(1);
    game::StaticVar_Global::saveCurrentBalance();
  }
  engine::SettingsStore::close();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DurableWalletSave)->UseRealTime();

}  // namespace
