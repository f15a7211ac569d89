#pragma once
#include <cmath>

#include "engine/base/Math.hpp"

namespace game {

// Distance between two screen points.
inline float distanceXY(engine::Vec2 a, engine::Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// From a towards b by at most step, never past b.
inline engine::Vec2 stepToward(engine::Vec2 a, engine::Vec2 b, float step) {
  float d = distanceXY(a, b);
  if (d <= step || d == 0) return b;
  return {a.x + (b.x - a.x) * step / d, a.y + (b.y - a.y) * step / d};
}

}  // namespace game
