#pragma once
#include <cstdint>

#include "game/rules/Turns.hpp"
#include "game/wallet/TurnHistory.hpp"

namespace game {

// The game's random source for the rules' draws: the engine's one generator, so a seed gives the
// same turns and tests can script them.
rules::Draw gameDraw();

// How each table's turn ends, from its value alone: the record the history keeps and what comes
// back into the wallet. The table at the turn's end and a completion at a later start both come
// here, so they cannot settle the same turn differently.
struct TurnEnding {
  TurnRecord record;
  int64_t due = 0;     // into the wallet (the bank's: its net, which may be below zero)
  bool moved = false;  // any coin won, paid or collected: "no win" otherwise
};
TurnEnding endingOf(const rules::ClassicThrow& turn);
TurnEnding endingOf(const rules::SlotSpin& turn);
TurnEnding endingOf(const rules::BankTurn& turn);

}  // namespace game
