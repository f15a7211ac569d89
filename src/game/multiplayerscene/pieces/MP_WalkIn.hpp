#pragma once
#include "engine/base/Math.hpp"
#include "engine/core/Component.hpp"

namespace game {

class MP_Player;

// A newly seated player's walk in: from below its seat, up into place with a small bounce, then
// it reports its arrival. Plays from the seat's first frame.
class MP_WalkIn : public engine::Component {
 public:
  float rise = 220;  // screen pixels below the seat it starts from
  double duration = 0.6;

 protected:
  void start() override;
};

}  // namespace game
