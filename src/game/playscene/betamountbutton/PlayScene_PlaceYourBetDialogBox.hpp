#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "engine/base/ProcessState.hpp"
#include "engine/base/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

// The stake dialog: eight preset amounts, a typed amount with OK, and the error line.
class PlayScene_PlaceYourBetDialogBox : public PlayScene_Subscriber {
 public:
  // The face the dialog stakes on, process-wide.
  static int& betButtonClickedID() { return engine::processWide<Chosen>().id; }
  std::array<engine::Ref<engine::Button>, 8> betButtons;
  engine::Ref<engine::InputField> customBalanceInputField;
  engine::Ref<engine::GameObject> errorMessage;
  engine::Ref<engine::Image> stakedFace;  // beside the title: the face being staked
  static constexpr std::array<int, 8> betButtonValues = {500, 100, 50, 10, 5, 2, 1, 0};

  void betValueButtonClicked(int i);
  void onClick_OkButton_customBetAmount();
  // Escape, the close button or a tap outside the card: closes it as OK with nothing typed does.
  void closeAsEmptyOk();
  void updateTheBet(int value);
  void disableLowBalanceButton();
  // A typed amount as a whole 32-bit number, or nothing when it is not one.
  static std::optional<int32_t> parseAmount(std::string_view text);

 protected:
  void start() override;
  void onEnable() override;

 private:
  struct Chosen {
    int id = 0;
  };
  void showError();
  void hide();
};

}  // namespace game
