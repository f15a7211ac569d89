#pragma once
#include <array>
#include <string>

#include "engine/base/Ref.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

class PlayScene_AudioPlayer;
class PlayScene_Manager;

// One flat die: its covered side while hidden, its face once thrown. A throw draws the face,
// spins one whole turn in half a second and hands over to the next die.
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
  void spinDice();

 protected:
  void awake() override { enableDiceFace(false); }

 private:
  void onDiceRevealCompletion();
};

}  // namespace game
