#pragma once
#include "engine/base/Math.hpp"
#include "engine/core/Component.hpp"

namespace engine {

// An orthographic camera looking along its object's +z (world +z unless the object is turned,
// as the dice roller's camera is, looking down on its tray). Screen points are pixels, origin at
// the bottom left, y up; a screen point's z is the distance in front of the camera.
class Camera final : public Component {
 public:
  float orthographicSize = 5;
  Color backgroundColor{0.05f, 0.2f, 0.15f, 1};

  // The camera drawing the world: the most recently enabled one.
  static Camera* main();

  void setOrthographicSize(float size);
  Vec3 worldToScreenPoint(Vec3 world) const;
  // The way the camera looks, in the world.
  Vec3 forward() const;
  Vec3 screenToWorldPoint(Vec3 screen) const;
  // Pixels per world unit on the current screen.
  float pixelsPerUnit() const;
  // How far a shake moves the picture of the world, in pixels (y up). The camera itself stays:
  // the world is drawn moved whole, so what stands still in it need not be drawn again.
  Vec2 shakeShift() const { return shakeShift_; }
  void setShakeShift(Vec2 pixels);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  Vec2 shakeShift_{};
};

}  // namespace engine
