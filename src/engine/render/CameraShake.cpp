#include "engine/render/CameraShake.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/time/Clock.hpp"

namespace engine {

namespace {
// Smooth wobble in -1..1: three sines at unrelated rates, different for each axis and shake.
float wobble(float t, float seed, float axis) {
  float a = seed * 17.3f + axis * 5.1f;
  return (std::sin(t * 1.0f + a) + std::sin(t * 1.73f + a * 2.1f) * 0.6f +
          std::sin(t * 2.91f + a * 3.7f) * 0.4f) /
         2.0f;
}
}  // namespace

void CameraShake::shakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut) {
  shakes_.push_back({magnitude, roughness, std::max(fadeIn, 0.0f), std::max(fadeOut, 1e-3f), 0, nextSeed_});
  nextSeed_ += 0.61803f;
}

void CameraShake::update() {
  if (shakes_.empty()) return;
  float dt = Time::deltaTime();
  Vec3 move{}, turn{};
  for (Shake& s : shakes_) {
    s.age += dt;
    float in = s.fadeIn > 0 ? std::min(s.age / s.fadeIn, 1.0f) : 1.0f;
    float out = std::clamp(1 - (s.age - s.fadeIn) / s.fadeOut, 0.0f, 1.0f);
    float amount = s.magnitude * std::min(in, out);
    float t = s.age * s.roughness * 6.2832f;
    Vec3 n{wobble(t, s.seed, 0), wobble(t, s.seed, 1), wobble(t, s.seed, 2)};
    move =
        move + Vec3{n.x * positionInfluence.x, n.y * positionInfluence.y, n.z * positionInfluence.z} * amount;
    turn =
        turn + Vec3{n.y * rotationInfluence.x, n.z * rotationInfluence.y, n.x * rotationInfluence.z} * amount;
  }
  std::erase_if(shakes_, [](const Shake& s) { return s.age >= s.fadeIn + s.fadeOut; });
  Camera* cam = gameObject().getComponent<Camera>();
  if (!cam) return;
  if (shakes_.empty()) {
    cam->setShakeShift({});
    return;
  }
  // The camera moved by move and turned by turn (degrees, small): the point it looks at, on the
  // view's axis as far off as the world's centre, moves across the screen by this much.
  Quat q = transform().rotation();
  Vec3 local = q.conjugate() * move;
  Vec3 forward = q * Vec3{0, 0, 1};
  float distance = std::max(0.0f, dot(Vec3{} - transform().position(), forward));
  float toRadians = float(M_PI) / 180;
  float k = cam->pixelsPerUnit();
  cam->setShakeShift(
      {(-local.x + distance * turn.y * toRadians) * k, (-local.y - distance * turn.x * toRadians) * k});
}

}  // namespace engine
