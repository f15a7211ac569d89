/*
 * Runs the menu from the stored name and country: handlers that change them write to the store
 * first, then redraw from it. A flag click is saved at once but updates just the flag buttons; the
 * name is saved, and the menu's name, flag and logo redrawn, when the panel is closed with OK.
 * Scene changes go through play(), which logs the chosen mode before loading.
 */
#include "game/mainmenu/MainMenu_Manager.hpp"

#include "engine/core/World.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/Platform.hpp"
#include "game/BuildSettings.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace game {

using engine::Analytics;

int MainMenu_Manager::country() {
  int c = StaticVar_Global::getPlayersCountry();
  return c >= 0 && c <= 3 ? c : 0;
}

void MainMenu_Manager::start() {
  updateGUI_Logo();
  if (auto* p = NEED(panel_nameCountry)) p->setActive(false);
  if (auto* p = NEED(panel_Help)) p->setActive(false);
  if (auto* f = NEED(inputFieldName)) f->setText(StaticVar_Global::getPlayersName());
  onClick_countryFlagButton_DisableOther();
  onGUIUpdate_updateNameAndFlagButton_Display();
  if (auto* v = NEED(versionText)) v->setText(std::string("v") + engine::AppInfo::version());
}

void MainMenu_Manager::updateGUI_Logo() {
  if (auto* l = NEED(tolvanaLogo)) l->setSprite(country() == 2 ? logos[1] : logos[0]);
}

// Enables all the flags before locking the current one, so the previous choice becomes clickable
// again. With country 1 stored, buttons 0, 2 and 3 stay clickable. It has to run after each change
// of the stored country.
void MainMenu_Manager::onClick_countryFlagButton_DisableOther() {
  for (int i = 0; i < 4; ++i)
    if (auto* b = countryFlagsButton[size_t(i)].get()) {
      b->setInteractable(true);
      if (auto* mark = b->gameObject().child("Chosen")) mark->setActive(i == country());
    }
  if (auto* b = countryFlagsButton[size_t(country())].get()) b->setInteractable(false);
}

void MainMenu_Manager::onGUIUpdate_updateNameAndFlagButton_Display() {
  if (auto* t = NEED(playerNameButtonText)) t->setText(StaticVar_Global::getPlayersName());
  // countryFlags is a vector of any length, so country() being 0 to 3 does not prove the index is
  // in range.
  if (auto* f = NEED(playersCountryImage); f && size_t(country()) < countryFlags.size())
    f->setSprite(countryFlags[size_t(country())]);
  updateGUI_Logo();
}

void MainMenu_Manager::onClick_nameFlag_Button() {
  Analytics::logEvent("MainMenu", "chooseFlagButtonClicked", "OpenPanel");
  if (auto* p = NEED(panel_nameCountry)) {
    p->setActive(true);
    p->setAsLastSibling();
  }
}

void MainMenu_Manager::onClick_countryFlag_Panel(int i) {
  Analytics::logEvent("MainMenu", "chooseFlagButtonClicked", int64_t(i));
  StaticVar_Global::setPlayersCountry(i);
  onClick_countryFlagButton_DisableOther();
}

void MainMenu_Manager::onClick_okButton_PanelNameAvatar() {
  Analytics::logEvent("MainMenu", "chooseFlagButtonClicked", "ClosedPanel");
  // Stored before the redraw, which reads the name back from the store and not from the field.
  if (auto* f = NEED(inputFieldName)) StaticVar_Global::setPlayersName(f->text());
  onGUIUpdate_updateNameAndFlagButton_Display();
  if (auto* p = NEED(panel_nameCountry)) p->setActive(false);
}

void MainMenu_Manager::onNameCut() {
  auto* label = nameLimitText.get();
  if (!label) return;
  label->gameObject().setActive(true);
  // Stops the earlier timer so that each cut shows the text for a full 2.5 seconds: cuts at 0 and
  // 2 seconds hide it at 4.5, not 2.5.
  stopRoutine(nameLimitShown_);
  // The label is passed as a parameter because a coroutine copies its parameters into its frame; a
  // capture would live in the temporary lambda, gone by the time the wait ends.
  nameLimitShown_ = startRoutine([](engine::Ref<engine::Text> shown) -> engine::Routine {
    co_await engine::wait(2.5);
    if (auto* t = shown.get()) t->gameObject().setActive(false);
  }(nameLimitText));
}

void MainMenu_Manager::play(const char* mode, const char* scene) {
  Analytics::logEvent("MainMenu", "gameModeSelection", mode);
  engine::SceneManager::load(scene);
}

void MainMenu_Manager::goToSimulateScene() {
  play("Simulate", "simulatescene");
}
void MainMenu_Manager::goToPlayScene() {
  play("Play", "playscene");
}
void MainMenu_Manager::goToMultiPlayerScene() {
  play("MultiPlayer", "multiplayerscene");
}
void MainMenu_Manager::goToSlotMachineScene() {
  play("SlotMachine", "slotmachinescene");
}

void MainMenu_Manager::goToHelpScene() {
  Analytics::logEvent("MainMenu", "buttonClicked", "HelpButton");
  if (auto* p = NEED(panel_Help)) {
    p->setActive(true);
    p->setAsLastSibling();
  }
}

void MainMenu_Manager::onClick_CloseButton_PanelHelp() {
  if (auto* p = NEED(panel_Help)) p->setActive(false);
}

void MainMenu_Manager::goToRateScene() {
  Analytics::logEvent("MainMenu", "buttonClicked", "RateButton");
  engine::Links::open(build::kRateUrl);
}

void MainMenu_Manager::onClick_WebsiteButton() {
  engine::Links::open(build::kWebsiteUrl);
}

}  // namespace game
