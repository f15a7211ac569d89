/*
 * Tracks the enabled cameras and converts points between world and screen. Both conversions use
 * the same scale, centre and rotation, so each undoes the other; the setters ask for a redraw only
 * when the value that shows changes.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Screen.hpp"
#include "engine/core/GameObject.hpp"

namespace engine {

namespace {
std::vector<Camera*>& enabledCameras() {
  static std::vector<Camera*> list;
  return list;
}
}  // namespace

Camera* Camera::main() {
  // When the newest camera is disabled, the one enabled before it takes over.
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

void Camera::setShakeShift(Vec2 pixels) {
  auto whole = [](Vec2 v) { return Vec2{std::round(v.x), std::round(v.y)}; };
  // Compared in whole pixels: 0.2 to 0.4 needs no redraw, 0.4 to 0.6 does.
  if (whole(pixels) != whole(shakeShift_)) Screen::requestRedraw();
  shakeShift_ = pixels;
}

float Camera::pixelsPerUnit() const {
  // orthographicSize is half the view's height: 1000 pixels at size 5 give 100 a unit. The floor
  // prevents division by zero.
  return float(Screen::height()) / (2.0f * std::max(orthographicSize, 1e-6f));
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  Vec3 c = transform().position();
  float k = pixelsPerUnit();
  Quat q = transform().rotation();
  // Turned cameras only: an unturned one keeps the plain sums, exactly.
  Vec3 v = q == Quat{} ? world - c : q.conjugate() * (world - c);
  return {v.x * k + float(Screen::width()) * 0.5f, v.y * k + float(Screen::height()) * 0.5f, v.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  Vec3 c = transform().position();
  float k = pixelsPerUnit();
  Vec3 v{(screen.x - float(Screen::width()) * 0.5f) / k, (screen.y - float(Screen::height()) * 0.5f) / k,
         screen.z};
  Quat q = transform().rotation();
  return c + (q == Quat{} ? v : q * v);
}

Vec3 Camera::forward() const {
  return transform().rotation() * Vec3{0, 0, 1};
}

}  // namespace engine
