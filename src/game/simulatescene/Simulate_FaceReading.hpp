#pragma once
#include "engine/base/Math.hpp"

namespace game {

// The face a resting die shows on top, from its rotation: each of its local axes and their
// opposites is tested against world up (y component above 0.6, within about 53 degrees) in the
// order forward, back, up, down, right, left; a later pass overwrites an earlier one, and with no
// pass (a die on its corner or edge) the previous reading stands.
int readUpperFace(engine::Quat rotation, int previous);

}  // namespace game
