/*
 * Closes the dice in with fixed boxes, tunes their bodies, and decides when a throw is over. The
 * bodies take their settings before the throw; settleStep is then called repeatedly until it
 * returns true, with stopAllDice as the forced end. Both share the caller's array of flags, one
 * per die.
 */
#include "game/simulatescene/Simulate_Tray.hpp"

#include "engine/core/World.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace game {

void Simulate_Tray::build(engine::GameObject* parent) {
  engine::PhysicsWorld::setSleepDelay(kSleepDelay);
  auto box = [&](const char* name, engine::Vec3 at, engine::Vec3 size) {
    engine::GameObject* g = engine::World::get().createObject(name, parent);
    g->transform().setLocalPosition(at);
    g->addComponent<engine::BoxCollider>()->size = size;
  };
  constexpr float t = 2;  // wall thickness: no die tunnels through at a throw's speed
  // Half of t shifts each box outwards, so its inner face lies on the tray's edge: the floor's
  // centre at -1 puts its top at y = 0.
  box("Floor", {0, -t / 2, 0}, {kWidth + 2 * t, t, kDepth + 2 * t});
  box("Lid", {0, kLidHeight + t / 2, 0}, {kWidth + 2 * t, t, kDepth + 2 * t});
  box("WallLeft", {-(kWidth + t) / 2, kLidHeight / 2, 0}, {t, kLidHeight, kDepth + 2 * t});
  box("WallRight", {(kWidth + t) / 2, kLidHeight / 2, 0}, {t, kLidHeight, kDepth + 2 * t});
  // Only kWidth wide, since the side walls run t past the depth at both ends and close the
  // corners.
  box("WallNear", {0, kLidHeight / 2, -(kDepth + t) / 2}, {kWidth, kLidHeight, t});
  box("WallFar", {0, kLidHeight / 2, (kDepth + t) / 2}, {kWidth, kLidHeight, t});
}

void Simulate_Tray::setUpDie(engine::Rigidbody& body) {
  body.mass = 6;
  // Damping drains speed throughout the roll, while low restitution keeps bounces small.
  body.linearDamping = 0.25f;
  body.angularDamping = 0.45f;
  body.friction = 0.6f;
  body.restitution = 0.25f;
  body.sleepLinear = 0.25f;
  body.sleepAngular = 0.35f;
}

bool settleStep(const std::array<engine::Rigidbody*, 6>& dice, std::array<bool, 6>& isSleepingDice) {
  for (size_t i = 0; i < dice.size(); ++i) {
    engine::Rigidbody* d = dice[i];
    // An empty slot keeps the flag the caller gave it, so a false there holds back the end.
    if (!d) continue;
    engine::Vec3 p = d->transform().position();
    if (d->isSleeping() && p.y > Simulate_Tray::kPutDownHeight) {
      d->teleport({p.x, Simulate_Tray::kPutDownHeight, p.z}, d->transform().rotation());
      continue;  // it must come to rest again down there
    }
    isSleepingDice[i] = d->isSleeping();
  }
  for (bool asleep : isSleepingDice)
    if (!asleep) return false;
  return true;
}

void stopAllDice(const std::array<engine::Rigidbody*, 6>& dice, std::array<bool, 6>& isSleepingDice) {
  for (size_t i = 0; i < dice.size(); ++i) {
    engine::Rigidbody* d = dice[i];
    if (!d) continue;
    if (!d->isSleeping()) {
      engine::Vec3 p = d->transform().position();
      // Moved before sleep(), so the die ends asleep at its final height.
      if (p.y > Simulate_Tray::kPutDownHeight)
        d->teleport({p.x, Simulate_Tray::kPutDownHeight, p.z}, d->transform().rotation());
      d->sleep();
    }
    isSleepingDice[i] = true;
  }
}

}  // namespace game
