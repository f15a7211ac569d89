#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// The rules every table pays by, as plain functions: no scene, no engine, so that each is tested
// as a table of cases and each table's pieces only present what the rules decide.
namespace game::rules {

constexpr int kFaces = 6;
using FaceCounts = std::array<int, kFaces>;
using Stakes = std::array<int64_t, kFaces>;

// How many of the dice (or reels) show each face; a value that is not a face counts for none.
FaceCounts countFaces(const int* faces, size_t n);

// A face counts when it shows on two or more dice (or on two or more cells of a pay line).
constexpr bool showsEnough(int count) {
  return count >= 2;
}
// The face-pays rule: a staked face that shows enough pays its stake times the number of dice
// showing it, and the stake comes back.
constexpr bool facePays(int count, int64_t stake) {
  return stake >= 1 && showsEnough(count);
}

// One player's stakes against the faces shown. Wide: six dice times a 32-bit stake, summed over
// six faces, does not fit in 32 bits.
struct Payout {
  Stakes winInEach{};  // count times the stake, on each paying face
  int64_t win = 0;     // their sum
  int64_t back = 0;    // the stakes of the paying faces, which come back
  int64_t staked = 0;  // every stake
  // What the turn did to the wallet, the stakes having left it when they were placed.
  int64_t net() const { return win + back - staked; }
};
Payout payout(const FaceCounts& counts, const Stakes& stakes);

// What a coin staked on one face brings back on average over six fair dice, the stake included
// (about 0.861); the bank against the seats keeps the rest of each coin.
double faceReturn();
// The chance that a given face shows enough to pay, over six fair dice (about 0.263).
double facePaysChance();

}  // namespace game::rules
