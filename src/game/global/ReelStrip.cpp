/*
 * Moves a reel strip on by one frame, recycling pictures that have dropped too low; the caller
 * keeps the speed between frames.
 */
#include "game/global/ReelStrip.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"

namespace game {

void scrollReelStrip(std::span<engine::Ref<engine::GameObject>> pictures, float& speed, ReelStripPace pace,
                     float yDead, float spacing, float dt,
                     const std::function<void(engine::GameObject&)>& freshSymbol) {
  const size_t n = pictures.size();
  for (size_t i = 0; i < n; ++i) {
    engine::GameObject* picture = pictures[i].get();
    // Runs before the null check, so an empty slot also adds its step.
    speed = std::min(speed + pace.step, pace.cap);
    if (!picture) continue;
    engine::Transform& t = picture->transform();
    engine::Vec3 p = t.position();
    if (p.y >= yDead) {
      t.setPosition(p + t.rotation() * engine::Vec3{0, -dt * speed, 0});
      continue;
    }
    engine::GameObject* next = pictures[(i + 1) % n].get();
    // With the next picture at y 5 and spacing 2 this one lands at 7; with no next picture it
    // rises from its own y.
    float above = (next ? next->transform().position().y : p.y) + spacing;
    t.setPosition({p.x, above, p.z});
    freshSymbol(*picture);
  }
}

}  // namespace game
