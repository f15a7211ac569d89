#include "engine/render/Camera.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/Screen.hpp"

namespace engine {

namespace {
std::vector<Camera*>& enabledCameras() {
  static std::vector<Camera*> list;
  return list;
}
}  // namespace

Camera* Camera::main() {
  return enabledCameras().empty() ? nullptr : enabledCameras().back();
}

void Camera::onEnable() {
  enabledCameras().push_back(this);
}
void Camera::onDisable() {
  std::erase(enabledCameras(), this);
}

void Camera::setOrthographicSize(float size) {
  if (size != orthographicSize) Screen::requestRedraw();
  orthographicSize = size;
}

float Camera::pixelsPerUnit() const {
  return float(Screen::height()) / (2.0f * std::max(orthographicSize, 1e-6f));
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  Vec3 c = transform().position();
  float k = pixelsPerUnit();
  return {(world.x - c.x) * k + float(Screen::width()) * 0.5f,
          (world.y - c.y) * k + float(Screen::height()) * 0.5f, world.z - c.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  Vec3 c = transform().position();
  float k = pixelsPerUnit();
  return {(screen.x - float(Screen::width()) * 0.5f) / k + c.x,
          (screen.y - float(Screen::height()) * 0.5f) / k + c.y, screen.z + c.z};
}

}  // namespace engine
