/*
 * Scores a grid for one face by counting it along each line and adding the lines' values. slotOdds
 * puts every possible pattern through the same slotFactor, so the odds follow the value tables.
 */
#include "game/rules/SlotLines.hpp"

#include <bit>
#include <cmath>

#include "game/rules/FacePays.hpp"

namespace game::rules {

int lineValue(int line, int n) {
  if (n < 0 || n >= int(kStraightLineValue.size()) || !showsEnough(n)) return 0;
  // Relies on the order of PayLines::kCells, where the three straight rows come first.
  return line < 3 ? kStraightLineValue[size_t(n)] : kBentLineValue[size_t(n)];
}

// A cell shared by several lines counts on each of them; cells outside the grid are skipped.
LineCounts lineCounts(const SlotGrid& grid, int face, const PayLines::LineCells& lines) {
  LineCounts counts{};
  for (size_t line = 0; line < counts.size(); ++line)
    for (const auto& [row, column] : lines[line])
      if (row >= 0 && row < PayLines::kRows && column >= 0 && column < PayLines::kColumns &&
          grid[size_t(row)][size_t(column)] == face)
        ++counts[line];
  return counts;
}

// A top row full of the face gives 14 for its own line and 2 for the V, which touches it at both
// ends: 16.
int slotFactor(const LineCounts& counts) {
  int factor = 0;
  for (int line = 0; line < PayLines::kLines; ++line)
    factor += lineValue(line, counts[size_t(line)]);
  return factor;
}

// The sum is worked out on the first call and kept for later ones.
const SlotOdds& slotOdds() {
  // Every pattern of cells that show the face, weighed by its chance: 2^15 patterns.
  static const SlotOdds computed = [] {
    constexpr int kCells = PayLines::kRows * PayLines::kColumns;
    constexpr double p = 1.0 / 6.0;
    SlotOdds o{0, 0};
    for (uint32_t pattern = 0; pattern < (1u << kCells); ++pattern) {
      int shown = std::popcount(pattern);
      double chance = std::pow(p, shown) * std::pow(1 - p, kCells - shown);
      LineCounts counts{};
      // Bit row * 5 + column stands for a cell, so row 1, column 2 is bit 7.
      for (size_t line = 0; line < counts.size(); ++line)
        for (const auto& [row, column] : PayLines::kCells[line])
          counts[line] += int(pattern >> (row * PayLines::kColumns + column) & 1u);
      int factor = slotFactor(counts);
      o.meanFactor += chance * factor;
      if (factor > 0) o.winChance += chance;
    }
    return o;
  }();
  return computed;
}

}  // namespace game::rules
