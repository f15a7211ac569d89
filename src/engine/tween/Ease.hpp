#pragma once

namespace engine {

enum class Ease { Linear, OutQuad, OutBack, InOutBack, Flash };

inline constexpr float kBackOvershoot = 1.70158f;

// The eased progress for t in [0, 1]. Flash takes a flash count and a decay period; with its
// defaults (one flash, no decay) it advances at an even pace.
float evaluateEase(Ease ease, float t, float flashes = 1, float period = 0);

}  // namespace engine
