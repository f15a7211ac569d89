#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace game {

// The stake per spin: the bet-size button opens a window of sizes; a choice is kept in the store
// at once and shown on the button and beside the credit.
class Slot_ChooseBetSizeButton : public engine::Component {
 public:
  engine::Ref<engine::Text> betSizeText;
  engine::Ref<engine::GameObject> chooseBetSizeWindow;
  engine::Ref<engine::Text> betSizeCredit_Text;
  // A frame on each size's button, in the order of the sizes: the current one is marked.
  std::vector<engine::Ref<engine::GameObject>> sizeMarks;

  void betSizeButton_OnClick();
  void betAmountButton_OnClick(int betSize);
  void closeWindow();
  void setBetSizeGUI();

 protected:
  void start() override { setBetSizeGUI(); }
};

// The face bet on: the bet-on button opens a window of the six faces; a choice is kept in the
// store at once and shown on the button.
class Slot_ChooseBetOnDiceButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> chooseBetOnWindow;
  engine::Ref<engine::Image> betOnSize_ButtonSprite;
  std::array<std::string, 6> betOnSize_Gotti;                // element i shows face index i
  std::array<engine::Ref<engine::GameObject>, 6> faceMarks;  // the current face's is shown

  void betOnButton_OnClick();
  void setBetOnDice_OnClick(int id);
  void closeWindow();
  void changeSpriteBetOnDice();

 protected:
  void start() override { changeSpriteBetOnDice(); }
};

}  // namespace game
