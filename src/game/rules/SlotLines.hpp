#pragma once
#include <array>
#include <cstdint>

#include "game/rules/PayLines.hpp"

namespace game::rules {

// The dice slot machine: the player bets on one face; along each of the five pay lines the face
// counts wherever it shows, and a line where it shows enough adds its value to the factor. The win
// is the factor times the stake.
using SlotGrid = std::array<std::array<int, PayLines::kColumns>, PayLines::kRows>;  // [row][column]
using LineCounts = std::array<int, PayLines::kLines>;

// What a line adds with n of its cells (index) showing the face; the bent lines pay less.
constexpr std::array<int, 6> kStraightLineValue = {0, 0, 2, 5, 10, 14};
constexpr std::array<int, 6> kBentLineValue = {0, 0, 2, 3, 4, 5};
int lineValue(int line, int n);

// How many cells of each line show the face.
LineCounts lineCounts(const SlotGrid& grid, int face, const PayLines::LineCells& lines = PayLines::kCells);
int slotFactor(const LineCounts& counts);
// Wide, then the caller holds it in range: the stake is data.
inline int64_t slotWin(int factor, int64_t stake) {
  return int64_t(factor) * stake;
}

// What the rules give over every grid, each cell the bet-on face one time in six: the mean factor
// (the mean return per coin staked) and the chance a spin wins anything.
struct SlotOdds {
  double meanFactor;
  double winChance;
};
const SlotOdds& slotOdds();

}  // namespace game::rules
