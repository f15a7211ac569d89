// The roller's tray and die bodies, thrown as the roller throws (six volleys of a push of 20 and a
// twist of 50, 1.5 s apart): the dice stay in the tray, come to rest soon after the last volley,
// and rest on the board below the put-down height.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/services/Random.hpp"
#include "game/simulatescene/Simulate_StaticVar.hpp"
#include "game/simulatescene/Simulate_Tray.hpp"
#include "support/GameFixture.hpp"

namespace {

using game::Simulate_StaticVar;
using game::Simulate_Tray;

class DiceSettleTest : public testing_support::GameTest {
 protected:
  // Seconds from the end of the volleys (the settle check's start) until all six sleep.
  double throwOnce(uint64_t seed, std::array<engine::Rigidbody*, 6>& dice) {
    freshGame();
    engine::World::get().registerScene("tray",
                                       [](engine::Scene& s) { Simulate_Tray::build(s.create("Tray")); });
    load("tray");
    engine::Random::seed(seed);
    for (int i = 0; i < 6; ++i) {
      engine::GameObject* g = engine::World::get().createObject("Die" + std::to_string(i));
      g->transform().setPosition({-2.5f + float(i), 0.5f, 0});
      g->addComponent<engine::BoxCollider>()->size = {1, 1, 1};
      auto* body = g->addComponent<engine::Rigidbody>();
      dice[size_t(i)] = body;
    }
    for (auto* d : dice) {
      Simulate_Tray::setUpDie(*d);
      d->setKinematic(false);  // made again with the die's settings
    }
    auto& physics = engine::PhysicsWorld::get();
    for (int volley = 0; volley < Simulate_StaticVar::moveTimes; ++volley) {
      for (auto* d : dice) {
        d->addImpulse(engine::Random::onUnitSphere() * Simulate_StaticVar::forceAmount);
        d->addTorqueImpulse(engine::Random::onUnitSphere() * Simulate_StaticVar::torqueAmount);
      }
      for (int step = 0; step < 75; ++step)
        physics.step(0.02f);
    }
    std::array<bool, 6> asleep{};
    for (int step = 0; step < 250; ++step) {  // five seconds
      physics.step(0.02f);
      if (game::settleStep(dice, asleep)) return 0.02 * (step + 1);
    }
    return 99;
  }
};

TEST_F(DiceSettleTest, SeededThrowsComeToRestQuicklyInsideTheTray) {
  std::vector<double> times;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    std::array<engine::Rigidbody*, 6> dice{};
    double t = throwOnce(seed, dice);
    times.push_back(t);
    for (auto* d : dice) {
      engine::Vec3 p = d->transform().position();
      EXPECT_LT(std::abs(p.x), Simulate_Tray::kWidth / 2) << "seed " << seed;
      EXPECT_LT(std::abs(p.z), Simulate_Tray::kDepth / 2) << "seed " << seed;
      EXPECT_GT(p.y, 0) << "seed " << seed;
      if (t < 99) {
        EXPECT_LT(p.y, Simulate_Tray::kPutDownHeight) << "seed " << seed << ": resting on the board";
      }
    }
  }
  std::sort(times.begin(), times.end());
  std::printf("settle after the volleys over %zu throws: median %.2f s, slowest %.2f s\n", times.size(),
              times[times.size() / 2], times.back());
  EXPECT_LE(times[times.size() / 2], 1.5) << "median settle";
  EXPECT_LE(times.back(), 3.0) << "slowest settle";
}

}  // namespace
