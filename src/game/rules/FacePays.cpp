/*
 * Counts faces, pays stakes against those counts, and finds the long-run odds of the same rule by
 * summing over how many of six dice show one given face.
 */
#include "game/rules/FacePays.hpp"

#include <cmath>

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
    // Three dice on a face staked 10 win 30 and bring the 10 back; with another 10 lost elsewhere,
    // the net is 30 + 10 - 20 = 20.
    p.winInEach[f] = int64_t(counts[f]) * stakes[f];
    p.win += p.winInEach[f];
    p.back += stakes[f];
  }
  return p;
}

namespace {
// Over six fair dice, the mean of what a face showing n times is worth.
template <class Worth>
double overSixDice(Worth worth) {
  constexpr int kDice = 6;
  double mean = 0, ways = 1;  // ways: kDice choose n
  for (int n = 0; n <= kDice; ++n) {
    const double chance = ways * std::pow(1.0 / 6, n) * std::pow(5.0 / 6, kDice - n);
    mean += chance * worth(n);
    // Steps through 1, 6, 15, 20, 15, 6, 1.
    ways = ways * (kDice - n) / (n + 1);
  }
  return mean;
}
}  // namespace

double faceReturn() {
  return overSixDice([](int n) { return showsEnough(n) ? n + 1.0 : 0.0; });
}

double facePaysChance() {
  return overSixDice([](int n) { return showsEnough(n) ? 1.0 : 0.0; });
}

}  // namespace game::rules
