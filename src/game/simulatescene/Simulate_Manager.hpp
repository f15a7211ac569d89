#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/base/Ref.hpp"
#include "engine/base/Template.hpp"
#include "engine/render/CameraShake.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/simulatescene/Simulate_Subscriber.hpp"

namespace engine {
class Rigidbody;
}

namespace game {

class Simulate_AudioManager;
class Simulate_LabelBlink;
class Simulate_SettingsPanelManager;

// The dice roller's conductor: it makes the six dice, throws them in six volleys, waits for them
// to come to rest, sends each to its sorted slot and brings the roll button back.
class Simulate_Manager : public Simulate_Subscriber {
 public:
  static constexpr double kVolleySeconds = 1.5;
  static constexpr double kButtonBackSeconds = 1.8;
  // With quick roll: one volley, given less time in the air, a shorter wait for a die that will
  // not rest, and the roll button back sooner: a throw within 4 s.
  static constexpr double kQuickVolleySeconds = 0.5, kQuickSettleTimeout = 2.5, kQuickButtonBackSeconds = 0.3;
  // A throw that has not come to rest this long after the volleys is stopped where it lies.
  static constexpr double kSettleTimeout = 5;

  std::vector<engine::Template> diceTemplate;  // one per dice set
  std::array<engine::Ref<engine::GameObject>, 6> dice;
  engine::Ref<engine::GameObject> diceContainer;
  std::array<engine::Ref<engine::GameObject>, 6> diceSortingPosition;  // left to right
  engine::Ref<engine::Button> homeButtonParent, settingsButtonParent;
  engine::Ref<engine::Image> homeButtonImage, settingsButtonImage;
  engine::Ref<engine::GameObject> rollButton;
  engine::Ref<Simulate_LabelBlink> pressToPlayTextAnim;
  engine::Ref<engine::Text> pressToPlayText;
  // Once the dice are sorted, what was thrown in words ("2 × club, 2 × flag, diamond, heart"),
  // where the guiding text stood, until the next throw.
  engine::Ref<engine::Text> thrownText;
  static std::string thrownLine(const std::array<int, 6>& dice);
  engine::Ref<Simulate_AudioManager> simulate_AudioManager;
  std::vector<std::string> backgroundMaterials;  // one picture per background choice
  engine::Ref<engine::SpriteRenderer> background;
  engine::Ref<Simulate_SettingsPanelManager> simulate_SettingsPanelManager;
  engine::Ref<engine::CameraShake> cameraShake;  // the scene's shared shaker

  void rollButton_OnClick();
  void homeButton_OnClick();
  void settingsButton_OnClick();
  void HandleOnSimulateStateChange() override;
  void setBackSettingsButton_Enabled(bool status);

 protected:
  void awake() override;
  void start() override;
  void fixedUpdate() override;

 private:
  void initiateDiceOnStart();
  void sortDice();
  engine::Routine rollDices();
  engine::Routine waitAndShowSpinButton();
  std::array<engine::Rigidbody*, 6> bodies() const;

  int settleSteps_ = 0;  // fixed steps spent in SPINNGCOMPLETED this throw
  bool quick_ = false;   // this throw is a quick roll
};

}  // namespace game
