#include "game/playscene/PlayScene_AudioPlayer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/services/Random.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"

namespace game {

void PlayScene_AudioPlayer::awake() {
  audioPlayer = gameObject().getComponent<engine::AudioSource>();
  if (!audioPlayer) audioPlayer = gameObject().addComponent<engine::AudioSource>();
}

void PlayScene_AudioPlayer::playDiceThrow(bool audible) {
  // Drawn heard or not: a quick or finished throw makes the same draws as one heard die by die.
  const float volume = engine::Random::range(0.1f, 1.0f);
  if (audioPlayer && audible) audioPlayer->playOneShot(diceThrow, volume);
}

void PlayScene_AudioPlayer::playLostSound() {
  if (audioPlayer) audioPlayer->playOneShot(lostSound, 1.0f);
}

void PlayScene_AudioPlayer::HandleOnPlayStateChange() {
  if (state() == PlaySceneGameState::RESULT_CALCULATED &&
      PlayScene_StaticVar::totalReturningBetAmount() > 0 && audioPlayer)
    audioPlayer->playOneShot(winSound, 1.0f);
}

}  // namespace game
