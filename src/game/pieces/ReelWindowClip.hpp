#pragma once
#include "engine/base/Math.hpp"
#include "engine/core/Component.hpp"

namespace game {

// A reel window: every sprite under this object shows only inside the box of halfSize about the
// object's position, as the symbols of a real reel show only through its window. Set from the
// first frame, once the object has its place, and again whenever the object moves (a board that
// grows on a resize moves its reels).
class ReelWindowClip : public engine::Component {
 public:
  engine::Vec2 halfSize{};

 protected:
  void start() override { clip(); }
  void onEnable() override { clip(); }  // it may have moved while hidden
  void onGUI() override;

 private:
  void clip();
  engine::Vec3 clippedAt_{};
};

}  // namespace game
