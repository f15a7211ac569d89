#pragma once
#include "engine/base/Math.hpp"
#include "engine/core/Component.hpp"

namespace engine {

// An orthographic camera looking along its object's +z (world +z unless the object is turned,
// as the dice roller's camera is, looking down on its tray). Screen points are pixels, origin at
// the bottom left, y up; a screen point's z is the distance in front of the camera.
class Camera : public Component {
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

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
