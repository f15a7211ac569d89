#pragma once
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/core/Component.hpp"

namespace engine {

// Shakes its object (a camera) about where it rests: each shake rises over fadeIn, holds, then
// dies over fadeOut; shakes that overlap add up. The camera may be moved while it shakes (a screen
// turned to landscape): the shake rides on the move. Roughness is how many wobbles a second.
class CameraShake : public Component {
 public:
  Vec3 positionInfluence{0.15f, 0.15f, 0.15f};  // world units at magnitude 1
  Vec3 rotationInfluence{1, 1, 1};              // degrees at magnitude 1

  void shakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut);
  size_t activeShakes() const { return shakes_.size(); }

 protected:
  void awake() override;
  void update() override;

 private:
  struct Shake {
    float magnitude, roughness, fadeIn, fadeOut, age = 0, seed;
  };
  std::vector<Shake> shakes_;
  Vec3 rest_{};   // where it stands under the shake; a move made meanwhile moves it
  Vec3 moved_{};  // the offset it added last
  Vec3 restEuler_{};
  float nextSeed_ = 0.37f;
};

}  // namespace engine
