/*
 * Opens and closes the settings panel, switches its tabs and stores each choice as soon as it is
 * clicked. The two pages are components of their own that repaint their highlights from the stored
 * choice, both after a click and whenever they are enabled. The roller on screen is left alone
 * until the panel closes and the scene is loaded again.
 */
#include "game/simulatescene/Simulate_SettingsPanel.hpp"

#include "engine/core/World.hpp"
#include "engine/services/Analytics.hpp"
#include "game/simulatescene/Simulate_StaticVar.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

namespace {
constexpr engine::Color kActiveTab{1, 1, 1, 1}, kInactiveTab{0.5f, 0.5f, 0.5f, 1};

void logPanel(const std::string& value) {
  engine::Analytics::logEvent("SimulateScene", "settingsPanel", value);
}

engine::Color highlight(bool chosen) {
  return chosen ? StaticVar_Global::getSelectedHighlightColor()
                : StaticVar_Global::getNotSelectedHighlightColor();
}

// An unset picture is passed over, so the pages can call this for every index without testing
// first.
void tint(const engine::Ref<engine::Image>& image, engine::Color c) {
  if (auto* i = image.get()) i->setColor(c);
}
}  // namespace

void Simulate_SettingsPanelManager::awake() {
  if (auto* main = NEED(settingsMainBackground)) main->setActive(false);
}

void Simulate_SettingsPanelManager::showSettingsPanel() {
  if (auto* main = NEED(settingsMainBackground)) main->setActive(true);
  diceSelectButton_Clicked();  // the panel always opens on the dice page
}

// Both tab clicks come here with the same two tabs in swapped roles, and every part of each is
// set, so the result does not depend on which page was open before.
void Simulate_SettingsPanelManager::select(Tab current, Tab other) {
  if (auto* b = current.button.get()) b->setInteractable(false);  // the page shown
  if (auto* t = current.caption.get()) t->setColor(kActiveTab);
  tint(current.picture, kActiveTab);
  if (auto* t = other.caption.get()) t->setColor(kInactiveTab);
  if (auto* b = other.button.get()) b->setInteractable(true);
  tint(other.picture, kInactiveTab);
  // The old page is hidden before the new one appears, so the two are not active together.
  if (auto* p = need(other.page, "page")) p->setActive(false);
  if (auto* p = need(current.page, "page")) p->setActive(true);
}

void Simulate_SettingsPanelManager::diceSelectButton_Clicked() {
  select({diceSelectButton, diceSelectionText, diceSelectionButtonImage, diceSelectParent},
         {backgroundSelectButton, backgroundSelectionText, backgroundSelectionButtonImage,
          backgroundSelectParent});
}

void Simulate_SettingsPanelManager::backgroundSelectButton_Clicked() {
  select({backgroundSelectButton, backgroundSelectionText, backgroundSelectionButtonImage,
          backgroundSelectParent},
         {diceSelectButton, diceSelectionText, diceSelectionButtonImage, diceSelectParent});
}

void Simulate_SettingsPanelManager::closeButton_Clicked() {
  logPanel("Closed");
  engine::SceneManager::load(engine::SceneManager::activeSceneName());  // after this frame
  // The load waits for the end of the frame, so this object still exists and can hide the panel
  // now.
  if (auto* main = NEED(settingsMainBackground)) main->setActive(false);
}

void Simulate_SettingsPanelSelectDice::onClick_choosedDiceButton(int i) {
  logPanel("dice" + std::to_string(i));
  Simulate_StaticVar::setChoosenDice(i);
  changeColorOfSelectedDice();
}

// Paints from the value read back, not from the clicked index: a stored 5 is no dice set, reads as
// 0 and highlights the first one.
void Simulate_SettingsPanelSelectDice::changeColorOfSelectedDice() {
  int chosen = Simulate_StaticVar::getChoosenDice();
  for (size_t i = 0; i < 3; ++i) {
    engine::Color c = highlight(int(i) == chosen);
    tint(diceChooseButtonsImage[i], c);
    tint(diceImage[i], c);
  }
}

void Simulate_SettingsPanelSelectBackground::onClick_chooseBackgroundButton(int i) {
  logPanel("background" + std::to_string(i));
  Simulate_StaticVar::setChoosenBackground(i);
  changeColorOfSelectedBackground();
}

void Simulate_SettingsPanelSelectBackground::changeColorOfSelectedBackground() {
  // The range here is the number of preview pictures, while the manager uses its own list of
  // backgrounds; the two need equal lengths for the highlight to match what the roller shows.
  int chosen = Simulate_StaticVar::getChoosenBackground(int(backgroundImage.size()));
  for (size_t i = 0; i < backgroundImage.size(); ++i) {
    engine::Color c = highlight(int(i) == chosen);
    if (i < backgroundChooseButtonsImage.size()) tint(backgroundChooseButtonsImage[i], c);
    tint(backgroundImage[i], c);
  }
}

}  // namespace game
