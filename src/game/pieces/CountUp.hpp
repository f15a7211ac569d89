#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Ref.hpp"
#include "engine/time/Routine.hpp"
#include "engine/ui/Text.hpp"

namespace game {

// An amount as the betting scenes write it: "$" and the integer, no grouping ("$1250").
std::string dollars(int64_t amount);

// The amount a "$N" label shows; 0 when its text does not read so.
int64_t dollarsShown(const engine::Text& label);

// Counts a "$" label from start towards a target read again every frame, so a change to the
// target while it counts shows at once. The blend is the elapsed time clamped to one, not the
// elapsed share of the duration: the label shows the target after one second and holds it until
// the routine ends at duration.
engine::Routine countUpDollars(engine::Ref<engine::Text> label, int64_t start,
                               std::function<int64_t()> target, double duration);

}  // namespace game
