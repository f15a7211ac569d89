#pragma once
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
    Screen::requestRedraw();
  }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q) {
    q = q.normalized();
    if (q == localRotation_) return;
    localRotation_ = q;
    Screen::requestRedraw();
  }
  Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    if (s == localScale_) return;
    localScale_ = s;
    Screen::requestRedraw();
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

 private:
  GameObject& owner_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_ = Vec3::one();
};

}  // namespace engine
