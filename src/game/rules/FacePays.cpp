#include "game/rules/FacePays.hpp"

namespace game::rules {

FaceCounts countFaces(const int* faces, size_t n) {
  FaceCounts counts{};
  for (size_t i = 0; i < n; ++i)
    if (faces[i] >= 0 && faces[i] < kFaces) ++counts[size_t(faces[i])];
  return counts;
}

Payout payout(const FaceCounts& counts, const Stakes& stakes) {
  Payout p;
  for (size_t f = 0; f < size_t(kFaces); ++f) {
    p.staked += stakes[f];
    if (!facePays(counts[f], stakes[f])) continue;
    p.winInEach[f] = int64_t(counts[f]) * stakes[f];
    p.win += p.winInEach[f];
    p.back += stakes[f];
  }
  return p;
}

}  // namespace game::rules
