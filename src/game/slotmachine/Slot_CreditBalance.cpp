#include "game/slotmachine/Slot_CreditBalance.hpp"

#include <algorithm>

#include "game/global/SceneNames.hpp"
#include "game/pieces/CountUp.hpp"
#include "game/slotmachine/Slot_Manager.hpp"
#include "game/slotmachine/Slot_ResultManager.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "game/wallet/TurnHistory.hpp"
#include "game/wallet/TurnJournal.hpp"
#include "game/wallet/TurnValues.hpp"

namespace game {

void Slot_CreditBalance::updateCreditValue_GUI() {
  if (auto* t = NEED(creditValue_Text)) t->setText(dollars(StaticVar_Global::currentBalance()));
}

void Slot_CreditBalance::updateBalanceAfterSpinButtonClicked() {
  int64_t before = StaticVar_Global::currentBalance();
  StaticVar_Global::moveStakes(-int64_t(Slot_Manager::betSize()));
  // The spin cannot be taken back: decided whole and saved with its journal, a stopped game
  // completes it later as it was decided now.
  if (auto* r = NEED(slot_ResultManager)) {
    r->decide();
    r->journalTicket = TurnJournal::open(r->spin, before);
  }
  updateCreditValue_GUI();
}

void Slot_CreditBalance::HandleOnStateChange() {
  switch (state()) {
    case Slot_GameState::SPINNING:
      updateBalanceAfterSpinButtonClicked();
      break;
    case Slot_GameState::GAMEOVER: {
      // The whole win, stake included: the stake left the wallet when the spin began. A spin that
      // won nothing saves the same wallet: the turn's record goes with it all the same.
      int win = std::max(0, Slot_ResultManager::totalWinAmount());
      if (auto* r = NEED(slot_ResultManager)) {
        const TurnEnding ending = endingOf(r->spin);
        TurnHistory::endTurn(SceneNames::slot, ending.due, ending.record);
      } else {
        StaticVar_Global::changeBalance(win);
      }
      if (win > 0) startRoutine(increaseTo());
      break;
    }
    case Slot_GameState::START:
      break;
  }
}

// From what the label shows to the wallet, read every frame so a stake or a reward shows at once.
engine::Routine Slot_CreditBalance::increaseTo() {
  int64_t start = creditValue_Text ? dollarsShown(*creditValue_Text) : 0;
  return countUpDollars(
      creditValue_Text, start, [] { return int64_t(StaticVar_Global::currentBalance()); }, 2.0);
}

}  // namespace game
