/*
 * Holds what one face button needs to draw itself, and links it back to the manager that made it.
 */
#pragma once
#include <array>
#include <string>

#include "engine/base/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

class PlayScene_DiceButtonManager;

// A face button: the face picture, its stake label (coin tag and amount) and its looks by state.
class PlayScene_DiceButton : public PlayScene_Subscriber {
 public:
  // Index from 0 to 5 into the per-face stakes, wins and buttonImages. PlayScene_DiceButtonManager
  // sets it after making the copy, so code in awake() cannot rely on it.
  int betAmountId = 0;
  engine::Ref<engine::GameObject> betAmountTextGO;
  engine::Ref<engine::Text> betAmountValue;
  engine::Ref<engine::Button> button;
  std::array<std::string, 6> buttonImages;
  engine::Color buttonImageDisabledColor{0.5f, 0.5f, 0.5f, 1};
  engine::Color buttonImageEnabledColor{1, 1, 1, 1};
  engine::Color betAmountTextDisableColor{75 / 255.0f, 45 / 255.0f, 11 / 255.0f, 1};
  engine::Color betAmountTextEnabledColor{1, 1, 1, 1};
  engine::Color betAmountTextWinColor{1, 0.92156863f, 0.015686275f, 1};
  // Set by the manager's awake(); the win label follows it in start() to reach the coin piles.
  engine::Ref<PlayScene_DiceButtonManager> playScene_DiceButtonManager;

  void updateBetAmountText();
  void HandleOnPlayStateChange() override;

 protected:
  void start() override;

 private:
  engine::Image* picture() const;
  void setLabelColor(engine::Color c);
};

}  // namespace game
