#pragma once
#include "engine/base/Math.hpp"
#include "engine/core/Component.hpp"

namespace game {

// A reel window: every sprite under this object shows only inside the box of halfSize about the
// object's position, as the symbols of a real reel show only through its window. Set from the
// first frame, once the object has its place.
class ReelWindowClip : public engine::Component {
 public:
  engine::Vec2 halfSize{};

 protected:
  void start() override;
};

}  // namespace game
