#pragma once
#include "engine/base/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/slotmachine/Slot_Subscriber.hpp"

namespace game {

class Slot_ResultManager;

// The machine's credit, which is the wallet: takes the stake when a spin begins and pays the win
// when the turn ends, each saved at once, and counts the label up to a win.
class Slot_CreditBalance : public Slot_Subscriber {
 public:
  engine::Ref<engine::Text> creditValue_Text;
  engine::Ref<Slot_ResultManager> slot_ResultManager;  // the spin's record, saved with the win

  void updateCreditValue_GUI();
  void updateBalanceAfterSpinButtonClicked();
  void HandleOnStateChange() override;

 protected:
  void start() override { updateCreditValue_GUI(); }

 private:
  engine::Routine increaseTo();
};

}  // namespace game
