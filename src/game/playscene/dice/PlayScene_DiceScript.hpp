#pragma once
#include <array>
#include <string>

#include "engine/base/Ref.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tween.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

class PlayScene_AudioPlayer;
class PlayScene_Manager;

// One flat die: its covered side while hidden, its face once thrown. A throw draws the face,
// spins one whole turn in half a second and hands over to the next die (with quick play the six
// turn together).
class PlayScene_DiceScript : public PlayScene_Subscriber {
 public:
  int diceNumber = 0;
  int diceValue = 0;
  engine::Ref<engine::SpriteRenderer> faceSprite;
  std::array<std::string, 6> diceFaces;
  engine::Ref<engine::GameObject> diceWhat;
  engine::Ref<engine::GameObject> diceFace;
  engine::Ref<PlayScene_AudioPlayer> playScene_AudioPlayer;
  engine::Ref<PlayScene_Manager> playScene_Manager;

  void enableDiceFace(bool what);
  void resetDiceValue();
  // quiet: no throw sound of its own (the six thrown together make one).
  void spinDice(bool quiet = false);
  // The reveal ends at once: the face drawn if it was not yet, shown, the die at rest. The next
  // die is not thrown; the caller goes on.
  void finishNow();
  void clearThrow() { thrown_ = false; }

 protected:
  void awake() override { enableDiceFace(false); }

 private:
  void onDiceRevealCompletion();

  engine::TweenPtr turn_;
  engine::Quat rest_;
  bool thrown_ = false;  // its face drawn this turn
};

}  // namespace game
