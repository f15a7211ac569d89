#pragma once

namespace engine {

// What a module above the world runs in the world's frame, in the slot the frame gives it, and
// ends with the world: the seam that keeps the world from including the modules it drives.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void update(double dt) = 0;
  virtual void clear() = 0;
};

}  // namespace engine
