/*
 * Takes the stake for the face whose button was clicked, from a preset button or a typed amount.
 * Both ways check the wallet first, then updateTheBet writes the stake and takes it out of the
 * wallet, and BET_AMOUNT_BUTTON_CLICKED tells the table. A refused amount leaves the panel open
 * and the state unchanged.
 */
#include "game/playscene/betamountbutton/PlayScene_PlaceYourBetDialogBox.hpp"

#include <charconv>

#include "engine/core/GameObject.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/look/FaceIndex.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

void PlayScene_PlaceYourBetDialogBox::start() {
  if (auto* e = NEED(errorMessage)) e->setActive(false);
}

void PlayScene_PlaceYourBetDialogBox::onEnable() {
  engine::Analytics::logEvent("PlayScene", "betAmountPanel", "PanelOpen");
  disableLowBalanceButton();
  // The title shows the face the stake goes on.
  if (auto* face = NEED(stakedFace))
    face->setSprite(std::string(kFaceNames[size_t(betButtonClickedID()) % kFaceCount]));
}

void PlayScene_PlaceYourBetDialogBox::hide() {
  gameObject().setActive(false);
}

void PlayScene_PlaceYourBetDialogBox::disableLowBalanceButton() {
  // Buttons and values are matched by index, so betButtonValues needs an entry for every button. A
  // balance equal to the value still allows the bet.
  for (size_t i = 0; i < betButtons.size(); ++i)
    if (auto* b = betButtons[i].get())
      b->setInteractable(StaticVar_Global::currentBalance() >= betButtonValues[i]);
}

void PlayScene_PlaceYourBetDialogBox::updateTheBet(int value) {
  // The remainder keeps the index within the six faces. A value of 50 is stored as the stake and
  // moves the wallet by -50.
  PlayScene_StaticVar::betAmount()[size_t(betButtonClickedID()) % 6] = value;
  StaticVar_Global::moveStakes(-int64_t(value));
}

void PlayScene_PlaceYourBetDialogBox::betValueButtonClicked(int i) {
  engine::Analytics::logEvent("PlayScene", "betAmountPanel", int64_t(i));
  if (auto* e = NEED(errorMessage)) e->setActive(false);
  // Checked again at the click, since the balance may have changed after the buttons were last
  // set.
  if (StaticVar_Global::currentBalance() < i) {
    disableLowBalanceButton();
    return;
  }
  updateTheBet(i);
  hide();
  playScene_GameStateManager->SetGameState(PlaySceneGameState::BET_AMOUNT_BUTTON_CLICKED);
}

std::optional<int32_t> PlayScene_PlaceYourBetDialogBox::parseAmount(std::string_view text) {
  // As a whole number is read: spaces around it and a leading sign are fine, nothing else.
  while (!text.empty() && text.front() == ' ')
    text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ')
    text.remove_suffix(1);
  // from_chars reads a minus sign but not a plus, so the plus is removed by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int32_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be used up: " +50 " gives 50, while "12a", an empty text or a number
  // beyond 32 bits gives nothing.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

void PlayScene_PlaceYourBetDialogBox::showError() {
  if (auto* e = NEED(errorMessage)) {
    if (auto* t = e->getComponent<engine::Text>())
      t->setText("Please enter value between 0 and " + std::to_string(StaticVar_Global::currentBalance()));
    e->setActive(true);
  }
}

// Empties the field first, so the OK handler skips the amount and closes without placing a stake.
void PlayScene_PlaceYourBetDialogBox::closeAsEmptyOk() {
  if (auto* field = NEED(customBalanceInputField)) field->setText("");
  onClick_OkButton_customBetAmount();
}

void PlayScene_PlaceYourBetDialogBox::onClick_OkButton_customBetAmount() {
  auto* field = NEED(customBalanceInputField);
  std::string text = field ? field->text() : "";
  disableLowBalanceButton();
  // An empty field is no error: the stake and wallet stay as they are, but the state still moves
  // on.
  if (!text.empty()) {
    auto v = parseAmount(text);
    // Zero and the full balance are both accepted, matching the range named in the error message.
    if (!v || *v > StaticVar_Global::currentBalance() || *v < 0) {
      showError();
      return;
    }
    engine::Analytics::logEvent("PlayScene", "betAmountPanel", int64_t(*v));
    updateTheBet(*v);
  }
  if (auto* e = NEED(errorMessage)) e->setActive(false);
  playScene_GameStateManager->SetGameState(PlaySceneGameState::BET_AMOUNT_BUTTON_CLICKED);
  hide();
}

}  // namespace game
