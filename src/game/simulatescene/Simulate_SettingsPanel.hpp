#pragma once
#include <array>
#include <vector>

#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace game {

// The roller's settings panel: two pages, the dice sets and the backgrounds, switched by two tabs.
// Closing it reloads the roller, which builds itself from the saved choices.
class Simulate_SettingsPanelManager : public engine::Component {
 public:
  engine::Ref<engine::Button> diceSelectButton, backgroundSelectButton;
  engine::Ref<engine::Text> diceSelectionText, backgroundSelectionText;
  engine::Ref<engine::Image> diceSelectionButtonImage, backgroundSelectionButtonImage;
  engine::Ref<engine::GameObject> diceSelectParent, backgroundSelectParent;
  engine::Ref<engine::GameObject> settingsMainBackground;  // shown while the panel is open

  void showSettingsPanel();
  void diceSelectButton_Clicked();
  void backgroundSelectButton_Clicked();
  void closeButton_Clicked();

 protected:
  void awake() override;

 private:
  struct Tab {
    engine::Ref<engine::Button>& button;
    engine::Ref<engine::Text>& caption;
    engine::Ref<engine::Image>& picture;
    engine::Ref<engine::GameObject>& page;
  };
  void select(Tab current, Tab other);
};

// The dice page: one button and one preview per dice set, the chosen set drawn at full opacity.
class Simulate_SettingsPanelSelectDice : public engine::Component {
 public:
  std::array<engine::Ref<engine::Image>, 3> diceChooseButtonsImage;
  std::array<engine::Ref<engine::Image>, 3> diceImage;

  void onClick_choosedDiceButton(int i);
  void changeColorOfSelectedDice();

 protected:
  void onEnable() override { changeColorOfSelectedDice(); }
};

// The background page: one button and one preview per background.
class Simulate_SettingsPanelSelectBackground : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Image>> backgroundChooseButtonsImage;
  std::vector<engine::Ref<engine::Image>> backgroundImage;

  void onClick_chooseBackgroundButton(int i);
  void changeColorOfSelectedBackground();

 protected:
  void onEnable() override { changeColorOfSelectedBackground(); }
};

}  // namespace game
