/*
 * Draws each table's turn whole through the given Draw, then settles it from the stored value
 * alone, so settling the same turn again gives the same result. The order of the draws matters:
 * another order would turn the same seed into a different game.
 */
#include "game/rules/Turns.hpp"

#include <algorithm>
#include <climits>

namespace game::rules {

namespace {
// A drawn value outside the faces (a script's, or a damaged source) reads as the first face.
int face(const Draw& draw) {
  int f = draw(kFaces);
  return f >= 0 && f < kFaces ? f : 0;
}
}  // namespace

FaceCounts countFaces(const Dice& dice) {
  return countFaces(dice.data(), dice.size());
}

ClassicThrow throwClassic(const Stakes& stakes, const Draw& draw) {
  ClassicThrow t;
  t.stakes = stakes;
  for (int& die : t.dice)
    die = face(draw);
  return t;
}

Payout settle(const ClassicThrow& turn) {
  return payout(countFaces(turn.dice), turn.stakes);
}

SlotSpin spinSlot(int betOn, int64_t stake, const Draw& draw) {
  SlotSpin s;
  s.face = betOn;
  s.stake = stake;
  for (size_t c = 0; c < size_t(PayLines::kColumns); ++c) {
    s.above[c] = face(draw);
    for (size_t r = 0; r < size_t(PayLines::kRows); ++r)
      s.grid[r][c] = face(draw);
  }
  return s;
}

SlotSettlement settle(const SlotSpin& turn) {
  SlotSettlement s;
  // Held in range before the win is worked out, so win and net use the same stake: -5 settles as 0
  // staked and 0 won. The paying lines depend on the counts alone and may still be listed then.
  s.staked = std::clamp<int64_t>(turn.stake, 0, INT32_MAX);
  s.counts = lineCounts(turn.grid, turn.face);
  s.factor = slotFactor(s.counts);
  s.win = slotWin(s.factor, s.staked);
  for (int line = 0; line < PayLines::kLines; ++line)
    if (lineValue(line, s.counts[size_t(line)]) > 0) s.payingLines.push_back(line);
  return s;
}

BankTurn spinBank(std::vector<Stakes> seats, const Draw& draw) {
  BankTurn t;
  t.seats = std::move(seats);
  for (size_t i = 0; i < kDice; ++i) {
    // Never scored, but leaving out this draw would shift each later value from the same seed.
    t.above[i] = face(draw);
    t.reels[i] = face(draw);
  }
  return t;
}

BankSettlement settle(const BankTurn& turn) {
  return settleBank(countFaces(turn.reels), turn.seats);
}

}  // namespace game::rules
