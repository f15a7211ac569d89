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

  // A throw's sound at a random volume; the volume is drawn even when it is not heard.
  void playDiceThrow(bool audible = true);
  void playLostSound();
  void HandleOnPlayStateChange() override;

 protected:
  void awake() override;

 private:
  engine::AudioSource* audioPlayer = nullptr;
};

}  // namespace game
