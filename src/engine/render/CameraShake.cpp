#include "engine/render/CameraShake.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/time/Clock.hpp"

namespace engine {

namespace {
// Smooth wobble in -1..1: the sum over the rates of weight * sin(rate t + phase) / 2, the phases
// different for each axis and shake; sin(x + p) = sin x cos p + cos x sin p.
constexpr float kRates[3] = {1.0f, 1.73f, 2.91f};
constexpr float kPhaseScale[3] = {1.0f, 2.1f, 3.7f};
constexpr float kWeight[3] = {1.0f, 0.6f, 0.4f};
}  // namespace

void CameraShake::shakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut) {
  Shake s;
  s.magnitude = magnitude;
  s.roughness = roughness;
  s.fadeIn = std::max(fadeIn, 0.0f);
  s.fadeOut = std::max(fadeOut, 1e-3f);
  for (int axis = 0; axis < 3; ++axis) {
    const float a = nextSeed_ * 17.3f + float(axis) * 5.1f;
    for (int k = 0; k < 3; ++k) {
      s.bySine[axis][k] = kWeight[k] * std::cos(a * kPhaseScale[k]) / 2;
      s.byCosine[axis][k] = kWeight[k] * std::sin(a * kPhaseScale[k]) / 2;
    }
  }
  shakes_.push_back(s);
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
    const float t = s.age * s.roughness * 6.2832f;
    float sine[3], cosine[3];
    for (int k = 0; k < 3; ++k) {
      sine[k] = std::sin(t * kRates[k]);
      cosine[k] = std::cos(t * kRates[k]);
    }
    float w[3];
    for (int axis = 0; axis < 3; ++axis) {
      w[axis] = 0;
      for (int k = 0; k < 3; ++k)
        w[axis] += sine[k] * s.bySine[axis][k] + cosine[k] * s.byCosine[axis][k];
    }
    Vec3 n{w[0], w[1], w[2]};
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
