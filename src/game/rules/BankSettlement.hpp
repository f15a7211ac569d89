#pragma once
#include <cstdint>
#include <vector>

#include "game/rules/FacePays.hpp"

namespace game::rules {

// The computer-player table, where the player is the bank: every stake on a face that does not
// pay goes to the bank, and the bank pays each paying stake its count times (the stake itself
// goes back to its seat from the seat's own earlier deduction). Wide: five seats' stakes times
// six reels.
struct BankSettlement {
  int64_t collected = 0;
  int64_t paid = 0;
  int64_t net() const { return collected - paid; }  // may be below zero: the bank pays out more
};
BankSettlement settleBank(const FaceCounts& counts, const std::vector<Stakes>& seats);

}  // namespace game::rules
