/*
 * Turns Rigidbody and BoxCollider components into Bullet bodies and keeps each moving body and its
 * object in the same place. Enabling builds a shape and a body from the fields and adds it to the
 * shared world; disabling removes it before freeing it. pushPlacement and pullPlacement copy the
 * placement one way each and stamp placedAt_, which movedByHand compares with the object's last
 * change. An object with both components has one body, shaped by the collider; a collider alone
 * gets a fixed body.
 */
#include "engine/physics/Rigidbody.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/physics/PhysicsImpl.hpp"

namespace engine {

namespace {
btVector3 bt(Vec3 v) {
  return {v.x, v.y, v.z};
}
Vec3 fromBt(const btVector3& v) {
  return {float(v.x()), float(v.y()), float(v.z())};
}
btTransform placement(const Transform& t) {
  Quat q = t.rotation();
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), bt(t.position()));
}
// Bullet's box shape takes half extents. The absolute value keeps them positive under a mirrored
// scale: size 2 at scale -3 gives 3.
btVector3 halfExtents(const GameObject& g, Vec3 size) {
  Vec3 s = g.transform().lossyScale();
  return {std::abs(size.x * s.x) / 2, std::abs(size.y * s.y) / 2, std::abs(size.z * s.z) / 2};
}
}  // namespace

// The body points at the shape without owning it. Members are destroyed in reverse order, so the
// shape must stay declared first.
struct Rigidbody::Parts {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btRigidBody> body;
};

// Defaulted here, where Parts is a complete type, as its unique_ptr needs that to delete it.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::onEnable() {
  parts_ = std::make_unique<Parts>();
  auto* collider = gameObject().getComponent<BoxCollider>();
  // A collider that woke before this body stood as a fixed box: from now on it is this body's shape.
  if (collider && collider->parts_) collider->leaveWorld();
  parts_->shape =
      std::make_unique<btBoxShape>(halfExtents(gameObject(), collider ? collider->size : Vec3{1, 1, 1}));
  // Mass zero is how Bullet marks a body that forces do not move; its inertia then stays zero too.
  float m = isKinematic ? 0 : mass;
  btVector3 inertia(0, 0, 0);
  if (m > 0) parts_->shape->calculateLocalInertia(m, inertia);
  // No motion state: the step is never split or interpolated, so the body's own placement is the
  // one to read, and Bullet need not copy it out for every body each step.
  btRigidBody::btRigidBodyConstructionInfo info(m, nullptr, parts_->shape.get(), inertia);
  info.m_startWorldTransform = placement(transform());
  info.m_friction = friction;
  info.m_restitution = restitution;
  info.m_linearDamping = linearDamping;
  info.m_angularDamping = angularDamping;
  info.m_linearSleepingThreshold = sleepLinear;
  info.m_angularSleepingThreshold = sleepAngular;
  parts_->body = std::make_unique<btRigidBody>(info);
  body_ = parts_->body.get();
  // A box's spin needs no gyroscopic term: for a cube it is nought, and for the others it is not
  // worth its cost each step.
  body_->setFlags(body_->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  if (isKinematic) {
    body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // A kinematic body must not fall asleep, as its object may move it at any time.
    body_->setActivationState(DISABLE_DEACTIVATION);
  }
  if (collider && !collider->enabled())
    body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  auto& world = PhysicsWorld::get();
  world.impl().world.addRigidBody(body_);
  world.impl().bodies.push_back(this);
  // After addRigidBody, which gives a dynamic body the world's gravity and would overwrite what is
  // set here.
  setUseGravity(useGravity);
  placedAt_ = Transform::changeCount();
}

void Rigidbody::onDisable() {
  if (!body_) return;
  auto& world = PhysicsWorld::get();
  auto& impl = world.impl();
  // The world holds a bare pointer, so the body leaves it before parts_ is freed.
  impl.world.removeRigidBody(body_);
  std::erase(impl.bodies, this);
  body_ = nullptr;
  parts_.reset();
  world.dropIfEmpty();
}

void Rigidbody::addImpulse(Vec3 impulse) {
  if (!body_) return;
  // A step does not move a sleeping body, so it is woken before its velocity changes.
  body_->activate(true);
  body_->applyCentralImpulse(bt(impulse));
}

void Rigidbody::addTorqueImpulse(Vec3 impulse) {
  if (!body_) return;
  body_->activate(true);
  body_->applyTorqueImpulse(bt(impulse));
}

Vec3 Rigidbody::velocity() const {
  return body_ ? fromBt(body_->getLinearVelocity()) : Vec3{};
}
void Rigidbody::setVelocity(Vec3 v) {
  if (!body_) return;
  body_->activate(true);
  body_->setLinearVelocity(bt(v));
}
Vec3 Rigidbody::angularVelocity() const {
  return body_ ? fromBt(body_->getAngularVelocity()) : Vec3{};
}
void Rigidbody::setAngularVelocity(Vec3 w) {
  if (!body_) return;
  body_->activate(true);
  body_->setAngularVelocity(bt(w));
}

void Rigidbody::setUseGravity(bool on) {
  useGravity = on;
  if (!body_) return;
  if (on) {
    body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(bt(PhysicsWorld::get().gravity()));
  } else {
    // The flag keeps later changes of the world's gravity away from this body; the zero below
    // clears what it already holds.
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity({0, 0, 0});
  }
  body_->activate(true);
}

void Rigidbody::setKinematic(bool on) {
  isKinematic = on;
  if (!body_) return;
  // The body is made again with its new kind where it stands.
  onDisable();
  // The new body starts at rest: the old one's velocities are not carried over.
  onEnable();
}

bool Rigidbody::isSleeping() const {
  return body_ && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::sleep() {
  if (!body_) return;
  body_->setLinearVelocity({0, 0, 0});
  body_->setAngularVelocity({0, 0, 0});
  // Bullet ignores this for a kinematic body, whose DISABLE_DEACTIVATION state yields only to a
  // forced change.
  body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
  if (body_) body_->activate(true);
}

// The object is placed first because pushPlacement reads its transform. Without a body only the
// object moves.
void Rigidbody::teleport(Vec3 position, Quat rotation) {
  transform().setPosition(position);
  transform().setRotation(rotation);
  pushPlacement();
  if (body_) {
    body_->setLinearVelocity({0, 0, 0});
    body_->setAngularVelocity({0, 0, 0});
  }
}

// With placedAt_ at 40, a last change of 41 means the object moved since; 40 means the two still
// agree.
bool Rigidbody::movedByHand() const {
  return body_ && transform().lastChange() > placedAt_;
}

void Rigidbody::pushPlacement() {
  if (!body_) return;
  btTransform t = placement(transform());
  body_->setWorldTransform(t);
  if (!isKinematic) body_->activate(true);
  placedAt_ = Transform::changeCount();
}

void Rigidbody::pullPlacement() {
  // A kinematic body follows its object, not the reverse, and a sleeping one has not moved, so
  // neither is copied back.
  if (!body_ || isKinematic || !body_->isActive()) return;
  const btTransform& t = body_->getWorldTransform();
  btQuaternion q = t.getRotation();
  transform().setPosition(fromBt(t.getOrigin()));
  transform().setRotation(Quat{float(q.x()), float(q.y()), float(q.z()), float(q.w())});
  // Stamped after both writes, or they would themselves look like a move by hand.
  placedAt_ = Transform::changeCount();
}

struct BoxCollider::Parts {
  std::unique_ptr<btBoxShape> shape;
  std::unique_ptr<btRigidBody> body;  // a fixed one, when the object has no Rigidbody
};

BoxCollider::BoxCollider() = default;
BoxCollider::~BoxCollider() = default;

void BoxCollider::onEnable() {
  // With a Rigidbody present the collider owns no body and only turns that body's contacts back
  // on.
  if (auto* rb = gameObject().getComponent<Rigidbody>()) {
    if (rb->body_)
      rb->body_->setCollisionFlags(rb->body_->getCollisionFlags() &
                                   ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
    return;
  }
  if (parts_) return;
  parts_ = std::make_unique<Parts>();
  parts_->shape = std::make_unique<btBoxShape>(halfExtents(gameObject(), size));
  // Mass zero makes the body static.
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, parts_->shape.get());
  info.m_startWorldTransform = placement(transform());
  info.m_friction = 0.6f;
  parts_->body = std::make_unique<btRigidBody>(info);
  auto& world = PhysicsWorld::get();
  world.impl().world.addRigidBody(parts_->body.get());
  ++world.impl().fixed;
}

// A Rigidbody's body stays in the world and goes on moving, only without contact response; a fixed
// one is removed altogether.
void BoxCollider::onDisable() {
  if (auto* rb = gameObject().getComponent<Rigidbody>(); rb && rb->body_) {
    rb->body_->setCollisionFlags(rb->body_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    return;
  }
  leaveWorld();
}

// Also called when a Rigidbody takes over the box. With no parts it does nothing, so the fixed
// count drops once for each body added.
void BoxCollider::leaveWorld() {
  if (!parts_) return;
  auto& world = PhysicsWorld::get();
  world.impl().world.removeRigidBody(parts_->body.get());
  --world.impl().fixed;
  parts_.reset();
  world.dropIfEmpty();
}

}  // namespace engine
