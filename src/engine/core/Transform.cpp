/*
 * Works out world placement from local values by climbing the parent chain, and turns world values
 * back into local ones for the setters. World position and rotation are cached with the change
 * count at which they were computed, and computed again once this transform or an ancestor has
 * changed since.
 */
#include "engine/core/Transform.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"

namespace engine {

namespace {
Vec3 safeDivide(Vec3 a, Vec3 b) {
  // A zero scale cannot be undone, so that axis gives 0: (6, 5, 4) by (2, 0, 4) is (3, 0, 1).
  auto d = [](float n, float m) { return m != 0 ? n / m : 0.0f; };
  return {d(a.x, b.x), d(a.y, b.y), d(a.z, b.z)};
}
}  // namespace

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

const std::shared_ptr<const bool>& Transform::lifeToken() const {
  // Shares the object's token, so a Ref to the transform empties with its object.
  return owner_.lifeToken();
}

uint64_t Transform::lastChange() const {
  uint64_t latest = changedAt_;
  for (const Transform* t = parent(); t; t = t->parent())
    latest = std::max(latest, t->changedAt_);
  return latest;
}

Vec3 Transform::transformPoint(Vec3 local) const {
  Vec3 p = localPosition_ + localRotation_ * scale(localScale_, local);
  const Transform* t = parent();
  return t ? t->transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  const Transform* t = parent();
  // Undoes the outermost parent first, then position, rotation and scale, the reverse of
  // transformPoint. Unrotated, at x 1 with scale 2, local 3 maps to 7 and back as (7 - 1) / 2.
  Vec3 inParent = t ? t->inverseTransformPoint(world) : world;
  return safeDivide(localRotation_.conjugate() * (inParent - localPosition_), localScale_);
}

Vec3 Transform::position() const {
  const Transform* t = parent();
  if (!t) return localPosition_;
  // A stamp of 0 means nothing is cached yet.
  if (positionAt_ == 0 || lastChange() > positionAt_) {
    position_ = t->transformPoint(localPosition_);
    positionAt_ = changes_;
  }
  return position_;
}

void Transform::setPosition(Vec3 world) {
  const Transform* t = parent();
  setLocalPosition(t ? t->inverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
  const Transform* t = parent();
  if (!t) return localRotation_;
  if (rotationAt_ == 0 || lastChange() > rotationAt_) {
    // Normalized so rounding errors do not build up along the chain.
    rotation_ = (t->rotation() * localRotation_).normalized();
    rotationAt_ = changes_;
  }
  return rotation_;
}

void Transform::setRotation(Quat world) {
  const Transform* t = parent();
  setLocalRotation(t ? t->rotation().conjugate() * world : world);
}

Vec3 Transform::lossyScale() const {
  const Transform* t = parent();
  return t ? scale(t->lossyScale(), localScale_) : localScale_;
}

}  // namespace engine
