#pragma once
#include <array>

namespace game {

// The slot machine's grid and its five pay lines, as (row, column) cells: what its evaluation
// counts along, and what a turn's history marks when a line paid.
struct PayLines {
  static constexpr int kRows = 3, kColumns = 5, kLines = 5;
  using LineCells = std::array<std::array<std::array<int, 2>, kColumns>, kLines>;
  // Three rows straight across, then a V and the V upside down.
  static constexpr LineCells kCells = {{
      {{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}},
      {{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}},
      {{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}},
      {{{0, 0}, {1, 1}, {2, 2}, {1, 3}, {0, 4}}},
      {{{2, 0}, {1, 1}, {0, 2}, {1, 3}, {2, 4}}},
  }};
};

}  // namespace game
