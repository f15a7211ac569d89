#include "game/slotmachine/Slot_AutoSpin.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/slotmachine/Slot_Manager.hpp"
#include "game/slotmachine/Slot_ResultManager.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

void Slot_AutoSpin::awake() {
  if (auto* w = NEED(window)) w->setActive(false);
  show();
}

void Slot_AutoSpin::autoButton_OnClick() {
  if (remaining_ > 0) return stop();
  if (auto* w = NEED(window)) {
    w->setActive(true);
    w->setAsLastSibling();
  }
}

void Slot_AutoSpin::closeWindow() {
  if (auto* w = NEED(window)) w->setActive(false);
}

void Slot_AutoSpin::run(int spins) {
  closeWindow();
  endless_ = spins == kUntilStopped;
  remaining_ = endless_ ? 1 : std::max(spins, 0);
  stopped_ = nullptr;
  show();
}

// The run stops by itself, and the button says why.
void Slot_AutoSpin::stopWithin(const char* why) {
  stop();
  stopped_ = why;
  show();
}

void Slot_AutoSpin::stop() {
  remaining_ = 0;
  endless_ = false;
  stopped_ = nullptr;
  show();
  // The choices come back between spins; a spin under way gives them back at its end.
  if (state() != Slot_GameState::SPINNING)
    for (auto* b : {betSizeButton.get(), betOnButton.get()})
      if (b) b->setInteractable(true);
}

void Slot_AutoSpin::show() {
  auto* t = NEED(label);
  if (!t) return;
  t->setText(remaining_ > 0 ? (endless_ ? std::string("Stop") : "Stop " + std::to_string(remaining_))
                            : std::string(stopped_ ? stopped_ : "Auto"));
  // A reason takes two or three lines of the button, a word or a count one.
  t->setFontSize(remaining_ == 0 && stopped_ ? kReasonSize : kWordSize);
}

// A big win ends the run: the player sees it before anything spins again.
void Slot_AutoSpin::HandleOnStateChange() {
  if (state() == Slot_GameState::SPINNING && remaining_ == 0 && stopped_) {
    stopped_ = nullptr;  // the player spins again: the reason has been seen
    show();
  }
  if (state() != Slot_GameState::GAMEOVER || remaining_ == 0) return;
  if (int64_t(Slot_ResultManager::totalWinAmount()) >= int64_t(kStopAtWinTimes) * Slot_Manager::betSize())
    stopWithin(kStoppedByWin);
}

void Slot_AutoSpin::lockChoices() {
  for (auto* b : {betSizeButton.get(), betOnButton.get()})
    if (b) b->setInteractable(false);
}

// Spin is pressed as a player would press it: only once it would take the tap, so the win's
// pause, an advertisement or an open panel hold the run as they would hold a hand.
void Slot_AutoSpin::update() {
  if (remaining_ == 0) return;
  lockChoices();  // the stake and the face the run was started with
  auto* spin = spinButton.get();
  auto* m = manager.get();
  if (!spin || !m || state() == Slot_GameState::SPINNING) return;
  if (!engine::EventSystem::whyNotPressable(spin->gameObject()).empty()) return;
  if (int64_t(StaticVar_Global::currentBalance()) < Slot_Manager::betSize()) {
    stopWithin(kStoppedByWallet);
    m->spinButton_OnClick();  // too little for the stake: the reward window, as by hand
    return;
  }
  if (!endless_) --remaining_;
  show();
  m->spinButton_OnClick();
}

}  // namespace game
