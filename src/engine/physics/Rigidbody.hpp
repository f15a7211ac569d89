#pragma once
#include <memory>

#include "engine/base/Math.hpp"
#include "engine/core/Component.hpp"

class btRigidBody;

namespace engine {

// A body the physics world moves. Its shape is the BoxCollider on the same object (a small cube
// when there is none). Set the fields before it is first enabled; the setters act at once.
class Rigidbody final : public Component {
 public:
  float mass = 1;
  float linearDamping = 0;
  float angularDamping = 0.05f;
  float friction = 0.5f;
  float restitution = 0;
  // Below these speeds for a while Bullet lets the body sleep.
  float sleepLinear = 0.8f;
  float sleepAngular = 1.0f;
  bool useGravity = true;
  // Moved only by its object's placement (a tween), never by forces.
  bool isKinematic = false;

  void addImpulse(Vec3 impulse);
  void addTorqueImpulse(Vec3 impulse);
  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 w);
  void setUseGravity(bool on);
  void setKinematic(bool on);
  bool isSleeping() const;
  // Stops it where it lies and puts it to sleep.
  void sleep();
  void wakeUp();
  // Moves the body and its object at once, at rest.
  void teleport(Vec3 position, Quat rotation);
  bool inWorld() const { return body_ != nullptr; }

  Rigidbody();
  ~Rigidbody() override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  friend class BoxCollider;
  void pushPlacement();  // the object's placement into the body
  void pullPlacement();  // the body's placement into the object
  bool movedByHand() const;

  struct Parts;
  std::unique_ptr<Parts> parts_;
  btRigidBody* body_ = nullptr;
  // The placement count when body and object last agreed: a later change along the object's
  // parents was made by hand, and is pushed to the body before the next step.
  uint64_t placedAt_ = 0;
};

// A box shape: with a Rigidbody on the object it is that body's shape; without one it is a fixed
// wall or floor. Disabled, it takes no contacts.
class BoxCollider final : public Component {
 public:
  Vec3 size{1, 1, 1};  // full extents, in the object's scale

  BoxCollider();
  ~BoxCollider() override;

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  friend class Rigidbody;
  void leaveWorld();
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace engine
