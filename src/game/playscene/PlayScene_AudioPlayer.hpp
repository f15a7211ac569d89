#pragma once
#include "engine/audio/Audio.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

// The table's sounds: a throw per die, the win sound when a turn returns any stake, the lost
// sound when nothing pays.
class PlayScene_AudioPlayer : public PlayScene_Subscriber {
 public:
  static constexpr const char* kTag = "_AudioPlayer";
  engine::AudioClipPtr winSound;
  engine::AudioClipPtr lostSound;
  engine::AudioClipPtr diceThrow;

  void playDiceThrow();
  void playLostSound();
  void HandleOnPlayStateChange() override;

 protected:
  void awake() override;

 private:
  engine::AudioSource* audioPlayer = nullptr;
};

}  // namespace game
