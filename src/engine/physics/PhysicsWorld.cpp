#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <vector>

#include "engine/base/ProcessState.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/PhysicsImpl.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace engine {

namespace {
struct Holder {
  std::unique_ptr<PhysicsWorld> world;
};
}  // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::get() {
  auto& h = processWide<Holder>();
  if (!h.world) h.world.reset(new PhysicsWorld());
  return *h.world;
}

void PhysicsWorld::install() {
  World::get().physicsStep = [] {
    auto& h = processWide<Holder>();
    if (h.world && h.world->impl_) h.world->step(0.02f);
  };
}

namespace {
// Six dice in a tray: a handful of contacts settle in three solver passes in place of the default
// ten, and thrown dice still come to rest as soon (bench_roller's settle figures).
void tune(btDiscreteDynamicsWorld& world) {
  world.getSolverInfo().m_numIterations = 3;
  // Walls and floors never move: only what moves has its bounds worked out again each step.
  world.setForceUpdateAllAabbs(false);
}
}  // namespace

PhysicsWorld::Impl& PhysicsWorld::impl() {
  if (!impl_) {
    impl_ = std::make_unique<Impl>();
    impl_->world.setGravity({gravity_.x, gravity_.y, gravity_.z});
    tune(impl_->world);
  }
  return *impl_;
}

void PhysicsWorld::dropIfEmpty() {
  // A fresh Bullet world for the next scene, so what one scene did never shapes the next.
  if (impl_ && impl_->bodies.empty() && impl_->fixed == 0) impl_.reset();
}

void PhysicsWorld::setSleepDelay(float seconds) {
  gDeactivationTime = seconds;
}

void PhysicsWorld::setGravity(Vec3 g) {
  gravity_ = g;
  if (impl_) impl_->world.setGravity({g.x, g.y, g.z});
}

size_t PhysicsWorld::bodyCount() const {
  return impl_ ? impl_->bodies.size() + impl_->fixed : 0;
}

void PhysicsWorld::step(float seconds) {
  Impl& w = impl();
  for (Rigidbody* b : w.bodies)
    if (b->movedByHand()) b->pushPlacement();
  w.world.stepSimulation(seconds, 0);
  for (Rigidbody* b : w.bodies)
    b->pullPlacement();
}

}  // namespace engine
