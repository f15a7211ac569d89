/*
 * Refreshes the table's balance label through MP_Manager when the reward adapter asks.
 */
#include "game/multiplayerscene/MP_WVAGR_Custom.hpp"

#include "game/multiplayerscene/MP_Manager.hpp"

namespace game {

void MP_WVAGR_Custom::refreshLabel() {
  if (auto* m = NEED(mP_Manager)) m->updateBalance();
}

}  // namespace game
