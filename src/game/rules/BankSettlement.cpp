/*
 * Adds up each seat's payout from the bank's side; with no seats both sums stay zero.
 */
#include "game/rules/BankSettlement.hpp"

namespace game::rules {

BankSettlement settleBank(const FaceCounts& counts, const std::vector<Stakes>& seats) {
  BankSettlement s;
  for (const Stakes& stakes : seats) {
    Payout seat = payout(counts, stakes);
    s.paid += seat.win;
    s.collected += seat.staked - seat.back;
  }
  return s;
}

}  // namespace game::rules
