/*
 * Maps a tween's progress to an eased fraction, clamping t first so that only the Back curves
 * leave the range 0 to 1.
 */
#include "engine/tween/Ease.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float evaluateEase(Ease ease, float t, float flashes, float period) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::OutBack: {
      const float s = kBackOvershoot;
      float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      const float s = kBackOvershoot * 1.525f;
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
      u -= 2;
      return 0.5f * (u * u * ((s + 1) * u + s) + 2);
    }
    case Ease::Flash: {
      // Goes up and down `flashes` times (ending up for an odd count); the period damps the
      // later flashes.
      int n = std::max(1, int(std::lround(flashes)));
      // The end value skips the damping, which would bring three flashes to 0 instead of 1.
      if (t >= 1) return n % 2 == 1 ? 1.0f : 0.0f;
      float segment = 1.0f / float(n);
      int k = int(t / segment);
      // With two flashes, t = 0.75 is halfway through segment 1, which falls, so v is 0.5; a
      // period of 1 damps it to 0.125.
      float local = (t - float(k) * segment) / segment;
      float v = (k % 2 == 0) ? local : 1 - local;
      if (period > 0 && n > 1) v *= std::pow(1.0f - t, period);
      return v;
    }
  }
  return t;
}

}  // namespace engine
