/*
 * Refreshes the credit label by having the credit component print the wallet's balance again.
 */
#include "game/slotmachine/Slot_CUSTOM_WVAGR.hpp"

#include "game/slotmachine/Slot_CreditBalance.hpp"

namespace game {

void Slot_CUSTOM_WVAGR::refreshLabel() {
  if (auto* c = NEED(slot_CreditBalance)) c->updateCreditValue_GUI();
}

}  // namespace game
