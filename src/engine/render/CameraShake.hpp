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
  // Each axis wobbles as three sines at fixed rates, shifted by phases of the shake's own. The
  // phases' sines and cosines are worked out once, so a frame takes three sines and cosines a
  // shake rather than nine sines.
  struct Shake {
    float magnitude = 0, roughness = 0, fadeIn = 0, fadeOut = 0, age = 0;
    float bySine[3][3], byCosine[3][3];  // [axis][rate]: the weights of sin(rate t), cos(rate t)
  };
  std::vector<Shake> shakes_;
  float nextSeed_ = 0.37f;
};

}  // namespace engine
