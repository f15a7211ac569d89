#pragma once
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/core/Component.hpp"

namespace engine {

// Shakes the picture its camera draws: each shake rises over fadeIn, holds, then dies over
// fadeOut; shakes that overlap add up. The camera's own place is left alone, so a camera moved
// while it shakes (a screen turned to landscape) keeps its new place, and the world is drawn
// moved by as much as the point it looks at would move. Roughness is how many wobbles a second.
class CameraShake : public Component {
 public:
  Vec3 positionInfluence{0.15f, 0.15f, 0.15f};  // world units at magnitude 1
  Vec3 rotationInfluence{1, 1, 1};              // degrees at magnitude 1

  void shakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut);
  size_t activeShakes() const { return shakes_.size(); }

 protected:
  void update() override;

 private:
  struct Shake {
    float magnitude, roughness, fadeIn, fadeOut, age = 0, seed;
  };
  std::vector<Shake> shakes_;
  float nextSeed_ = 0.37f;
};

}  // namespace engine
