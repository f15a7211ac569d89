/*
 * Runs the two choice windows of the machine, stake and face, which work alike. Opening one marks
 * the current choice and raises the window; choosing writes the process-wide value in
 * Slot_Manager, stores it, redraws the button and closes the window. The redraw reads the value
 * back from Slot_Manager, so the value has to be written first.
 */
#include "game/slotmachine/Slot_ChooseBetButtons.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/pieces/CountUp.hpp"
#include "game/slotmachine/Slot_Manager.hpp"
#include "game/wallet/SettingsKeys.hpp"

namespace game {

void Slot_ChooseBetSizeButton::betSizeButton_OnClick() {
  const auto& sizes = Slot_Manager::kBetSizes;
  // Marks and sizes are matched by position and the shorter list ends the loop. At a stake of 25
  // the fourth mark is shown and the others are hidden.
  for (size_t i = 0; i < sizeMarks.size() && i < sizes.size(); ++i)
    if (auto* mark = sizeMarks[i].get()) mark->setActive(sizes[i] == Slot_Manager::betSize());
  if (auto* w = NEED(chooseBetSizeWindow)) {
    w->setActive(true);
    w->setAsLastSibling();
  }
}

void Slot_ChooseBetSizeButton::betAmountButton_OnClick(int betSize) {
  Slot_Manager::betSize() = betSize;
  engine::SettingsStore::instance().setInt(SettingsKeys::lastBetValue, betSize);
  setBetSizeGUI();
  closeWindow();
}

void Slot_ChooseBetSizeButton::closeWindow() {
  if (auto* w = NEED(chooseBetSizeWindow)) w->setActive(false);
}

void Slot_ChooseBetSizeButton::setBetSizeGUI() {
  // One string feeds both labels, so the button and the credit area cannot show different stakes.
  std::string shown = dollars(Slot_Manager::betSize());
  if (auto* t = NEED(betSizeText)) t->setText(shown);
  if (auto* t = NEED(betSizeCredit_Text)) t->setText(shown);
}

void Slot_ChooseBetOnDiceButton::betOnButton_OnClick() {
  for (size_t i = 0; i < faceMarks.size(); ++i)
    if (auto* mark = faceMarks[i].get()) mark->setActive(int(i) == Slot_Manager::betOnDice());
  if (auto* w = NEED(chooseBetOnWindow)) {
    w->setActive(true);
    w->setAsLastSibling();
  }
}

void Slot_ChooseBetOnDiceButton::setBetOnDice_OnClick(int id) {
  Slot_Manager::betOnDice() = id;
  engine::SettingsStore::instance().setInt(SettingsKeys::lastBetOnValue, id);
  changeSpriteBetOnDice();
  closeWindow();
}

void Slot_ChooseBetOnDiceButton::closeWindow() {
  if (auto* w = NEED(chooseBetOnWindow)) w->setActive(false);
}

void Slot_ChooseBetOnDiceButton::changeSpriteBetOnDice() {
  int face = Slot_Manager::betOnDice();
  // A face outside the six pictures leaves the button as it was.
  if (face < 0 || face >= int(betOnSize_Gotti.size())) return;
  if (auto* image = NEED(betOnSize_ButtonSprite)) image->setSprite(betOnSize_Gotti[size_t(face)]);
}

}  // namespace game
