#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/time/Routine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"

namespace game {

// The main menu: the profile panel, the logo and version, help, rating, and the way to every
// game scene.
class MainMenu_Manager : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel_nameCountry;
  engine::Ref<engine::GameObject> panel_Help;
  engine::Ref<engine::InputField> inputFieldName;
  std::array<engine::Ref<engine::Button>, 4> countryFlagsButton;
  engine::Ref<engine::Image> playersCountryImage;
  engine::Ref<engine::Image> tolvanaLogo;
  engine::Ref<engine::Text> versionText;
  engine::Ref<engine::Text> playerNameButtonText;
  engine::Ref<engine::Text> nameLimitText;  // says why typing stopped, for a moment
  std::vector<std::string> countryFlags;
  std::array<std::string, 2> logos;

  void onClick_nameFlag_Button();
  void onClick_countryFlag_Panel(int i);
  void onClick_okButton_PanelNameAvatar();
  void goToSimulateScene();
  void goToPlayScene();
  void goToMultiPlayerScene();
  void goToSlotMachineScene();
  void goToHelpScene();
  void onClick_CloseButton_PanelHelp();
  void goToRateScene();
  void onClick_WebsiteButton();
  void updateGUI_Logo();
  void onClick_countryFlagButton_DisableOther();
  void onGUIUpdate_updateNameAndFlagButton_Display();
  // Typed or pasted text went past the name's length and was cut.
  void onNameCut();

  // The stored country, or 0 when the store holds an index no flag has.
  static int country();

 protected:
  void start() override;

 private:
  void play(const char* mode, const char* scene);
  engine::RoutineHandle nameLimitShown_;
};

}  // namespace game
