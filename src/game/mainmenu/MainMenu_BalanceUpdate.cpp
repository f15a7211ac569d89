/*
 * Writes the wallet's balance into its label at start and again after each amount it adds to the
 * wallet.
 */
#include "game/mainmenu/MainMenu_BalanceUpdate.hpp"

#include "game/wallet/StaticVar_Global.hpp"

namespace game {

void MainMenu_BalanceUpdate::show() {
  if (auto* t = NEED(balanceText))
    t->setText(std::to_string(StaticVar_Global::currentBalance()));
}

void MainMenu_BalanceUpdate::addBalance(int value) {
  StaticVar_Global::changeBalance(value);
  show();
}

}  // namespace game
