#pragma once
#include <cstdint>
#include <memory>

#include "engine/base/Math.hpp"
#include "engine/base/Screen.hpp"

namespace engine {

class GameObject;

// Placement of a GameObject: local position, rotation and scale relative to its parent.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }
  Transform* parent() const;
  const std::shared_ptr<const bool>& lifeToken() const;

  Vec3 localPosition() const { return localPosition_; }
  // Each setter asks for a redraw only when the value changes: a component that sets the same
  // place every frame keeps a still screen still.
  void setLocalPosition(Vec3 p) {
    if (p == localPosition_) return;
    localPosition_ = p;
    changed();
  }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q) {
    q = q.normalized();
    if (q == localRotation_) return;
    localRotation_ = q;
    changed();
  }
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    changed();
  }

  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
  Vec3 lossyScale() const;

  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

  // Every change of a local placement, or of a parent, takes the next number of one count kept
  // for the whole process. The latest along an object's parents tells whether its place in the
  // world may have changed since a moment, without working the place out.
  static uint64_t changeCount() { return changes_; }
  uint64_t lastChange() const;
  // Something that places the object besides its local fields changed: its parent, or its
  // rectangle on an interface.
  void placementChanged() { changed(); }

 private:
  void changed() {
    changedAt_ = ++changes_;
    Screen::requestRedraw();
  }
  static inline uint64_t changes_ = 0;
  uint64_t changedAt_ = 0;
  // The place and turn in the world as last worked out, and the count then: still right while
  // nothing along the parents has changed since. Only the main thread reads transforms.
  mutable Vec3 position_{};
  mutable Quat rotation_{};
  mutable uint64_t positionAt_ = 0, rotationAt_ = 0;

  GameObject& owner_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_ = Vec3::one();
};

}  // namespace engine
