/*
 * Drives the win label, the celebration effect and the sound from the machine's state changes.
 * GAMEOVER picks effect and sound by the factor and starts the count; SPINNING destroys the
 * effect, stops the count and puts the label back to $0. START changes nothing, so a win stays on
 * show until the next spin.
 */
#include "game/slotmachine/Slot_TotalWin.hpp"

#include "engine/core/World.hpp"
#include "game/pieces/CountUp.hpp"
#include "game/slotmachine/Slot_Manager.hpp"
#include "game/slotmachine/Slot_ResultManager.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

void Slot_TotalWin::awake() {
  winSound = gameObject().getComponent<engine::AudioSource>();
}

void Slot_TotalWin::setAmountToZero() {
  if (auto* t = NEED(winAmountCredit_Text)) t->setText(dollars(0));
}

void Slot_TotalWin::increaseTotalWinTo() {
  isCountUpRunning = true;  // stays set after the count ends, until the next stop
  // A full wallet gets its message in place of the count; the next SPINNING replaces it with $0.
  if (Slot_ResultManager::walletFull()) {
    if (auto* t = NEED(winAmountCredit_Text)) t->setText(StaticVar_Global::kWalletFull);
    return;
  }
  b = startRoutine(countUpDollars(
      winAmountCredit_Text, 0, [] { return int64_t(Slot_ResultManager::totalWinAmount()); }, 3.0));
}

void Slot_TotalWin::stopCountUp() {
  if (isCountUpRunning) {
    isCountUpRunning = false;
    stopRoutine(b);
  }
  setAmountToZero();
}

void Slot_TotalWin::HandleOnStateChange() {
  switch (state()) {
    case Slot_GameState::SPINNING:
      if (auto* vfx = instantiatedVFX.get()) engine::World::get().destroy(vfx);
      stopCountUp();
      break;
    case Slot_GameState::GAMEOVER: {
      int factor = Slot_ResultManager::multiplyingFactor();
      if (factor < 1) {
        if (auto* beat = losingBeat.get()) beat->play(Slot_Manager::betSize());
        break;
      }
      // Factors 1 to 3 give 0, 4 to 6 give 1, and 7 or more give 2; the same index picks the
      // effect and the sound.
      size_t size = factor <= 3 ? 0 : factor <= 6 ? 1 : 2;
      const engine::Template& vfx = size == 0   ? vfxMultiplyingFactor0to3
                                    : size == 1 ? vfxMultiplyingFactor4to6
                                                : vfxMultiplyingFactor7plus;
      instantiatedVFX = engine::instantiate(vfx);
      if (winSound) winSound->clip = winSoundCollection[size];
      increaseTotalWinTo();
      if (winSound) winSound->play();
      break;
    }
    case Slot_GameState::START:
      break;
  }
}

}  // namespace game
