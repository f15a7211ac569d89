#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "game/rules/BankSettlement.hpp"
#include "game/rules/FacePays.hpp"
#include "game/rules/SlotLines.hpp"

// Each betting table's turn as a value: drawn whole when it becomes irrevocable, settled by the
// table's rule, then only shown. A record or a journal holds the same value, so a turn completed
// at a later start, or recomputed by a test, is the very turn the player was shown.
namespace game::rules {

// Where outcomes come from: a uniform integer in [0, n). The tables pass the game's generator,
// so a seed still gives a repeatable game; tests pass a script.
using Draw = std::function<int(int n)>;

constexpr size_t kDice = 6;
using Dice = std::array<int, kDice>;

// How many of the dice show each face.
FaceCounts countFaces(const Dice& dice);

// The classic table: the stakes on each face, and the six dice in throw order.
struct ClassicThrow {
  Stakes stakes{};
  Dice dice{};
  bool operator==(const ClassicThrow&) const = default;
};
ClassicThrow throwClassic(const Stakes& stakes, const Draw& draw);
Payout settle(const ClassicThrow& turn);

// The slot machine: the face bet on, the stake and the grid the reels stop on. Column by column,
// left to right, each draws the symbol showing above its window (never scored) and then its rows
// top to bottom, the order in which the reels stop.
struct SlotSpin {
  int face = 0;
  int64_t stake = 0;
  SlotGrid grid{};
  std::array<int, PayLines::kColumns> above{};  // shown only
  bool operator==(const SlotSpin&) const = default;
};
SlotSpin spinSlot(int face, int64_t stake, const Draw& draw);
struct SlotSettlement {
  LineCounts counts{};           // the bet-on face's cells along each line
  int factor = 0;                // what the lines add up to
  int64_t win = 0;               // factor times the stake: all that comes back
  int64_t staked = 0;            // the stake, which left the wallet when the spin began
  std::vector<int> payingLines;  // the lines that paid, 0 to 4
  int64_t net() const { return win - staked; }
};
// A stake below zero is none (it would make a spin add coins); one past 32 bits is held there.
SlotSettlement settle(const SlotSpin& turn);

// The table where the player is the bank: each seat's stakes, and the six reels. Each reel draws
// the symbol above its window (never scored), then its face.
struct BankTurn {
  std::vector<Stakes> seats;
  Dice reels{};
  Dice above{};  // shown only
  bool operator==(const BankTurn&) const = default;
};
BankTurn spinBank(std::vector<Stakes> seats, const Draw& draw);
BankSettlement settle(const BankTurn& turn);

}  // namespace game::rules
