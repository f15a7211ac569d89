/*
 * Settles a finished turn through the rules and turns the result into a history record and a
 * wallet amount, one overload per table. Each overload settles once and fills both from that
 * single result, reading and writing no stored state.
 */
#include "game/wallet/TurnValues.hpp"

#include "engine/services/Random.hpp"

namespace game {

rules::Draw gameDraw() {
  return [](int n) { return engine::Random::range(0, n); };
}

TurnEnding endingOf(const rules::ClassicThrow& turn) {
  const rules::Payout payout = rules::settle(turn);
  TurnEnding e;
  e.record.stakes = turn.stakes;
  e.record.faces.assign(turn.dice.begin(), turn.dice.end());
  e.record.coins = payout.net();
  // Returned stakes count here because they left the wallet when the turn began; coins holds the
  // net instead.
  e.due = payout.win + payout.back;
  e.moved = payout.win > 0;
  return e;
}

TurnEnding endingOf(const rules::SlotSpin& turn) {
  const rules::SlotSettlement settled = rules::settle(turn);
  TurnEnding e;
  // A face out of range records no stake, which keeps the index inside the array.
  if (turn.face >= 0 && turn.face < rules::kFaces) e.record.stakes[size_t(turn.face)] = settled.staked;
  for (const auto& row : turn.grid)
    e.record.faces.insert(e.record.faces.end(), row.begin(), row.end());
  e.record.payingLines = settled.payingLines;
  e.record.coins = settled.net();
  e.due = settled.win;
  e.moved = settled.win > 0;
  return e;
}

TurnEnding endingOf(const rules::BankTurn& turn) {
  const rules::BankSettlement settled = rules::settle(turn);
  TurnEnding e;
  // Seats backing the same face add up: 10 and 20 on face 2 are recorded as 30.
  for (const rules::Stakes& seat : turn.seats)
    for (size_t f = 0; f < seat.size(); ++f)
      e.record.stakes[f] += seat[f];
  if (turn.seats.size() > 1) e.record.seats.assign(turn.seats.begin(), turn.seats.end());
  e.record.faces.assign(turn.reels.begin(), turn.reels.end());
  e.record.coins = settled.net();
  e.due = settled.net();
  e.moved = settled.collected + settled.paid > 0;
  return e;
}

}  // namespace game
