#pragma once
#include <cstddef>
#include <memory>

#include "engine/base/Math.hpp"

namespace engine {

class Rigidbody;
class BoxCollider;

// The scene's rigid-body world (Bullet behind it), stepped in the engine's fixed steps with one
// step of 0.02 s and no sub-steps, so a seeded headless run repeats exactly. Bodies join it when
// their component is enabled and leave it when it is disabled; the world empties itself between
// scenes. Game code sees only Rigidbody and BoxCollider.
class PhysicsWorld {
 public:
  static PhysicsWorld& get();
  // Hooks the world into the engine's fixed steps (once a process).
  static void install();

  Vec3 gravity() const { return gravity_; }
  // How long a body must stay below its sleep thresholds before it sleeps (Bullet's 2 s unless set).
  static void setSleepDelay(float seconds);
  void setGravity(Vec3 g);
  // One fixed step: bodies moved by hand or by a tween are teleported first; after the step every
  // awake body writes its object's placement.
  void step(float seconds);
  size_t bodyCount() const;

  struct Impl;

 private:
  friend class Rigidbody;
  friend class BoxCollider;
  PhysicsWorld();
  ~PhysicsWorld();
  Impl& impl();
  void dropIfEmpty();

  Vec3 gravity_{0, -9.81f, 0};
  std::unique_ptr<Impl> impl_;
  friend struct std::default_delete<PhysicsWorld>;
};

}  // namespace engine
