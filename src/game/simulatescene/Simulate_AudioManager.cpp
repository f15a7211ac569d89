#include "game/simulatescene/Simulate_AudioManager.hpp"

#include "engine/core/GameObject.hpp"
#include "game/simulatescene/Simulate_StaticVar.hpp"

namespace game {

void Simulate_AudioManager::awake() {
  audioPlayer = gameObject().getComponent<engine::AudioSource>();
}

// One-shots overlap: six dice knock at once and none cuts another off.
void Simulate_AudioManager::playOnAddForce() {
  if (audioPlayer && add_force_sound) audioPlayer->playOneShot(add_force_sound);
}

void Simulate_AudioManager::HandleOnSimulateStateChange() {
  if (state() != Simulate_GameState::SORTED || !audioPlayer) return;
  const auto& clip = Simulate_StaticVar::isAtleaseOneDouble() ? sorted_sound : lost_sound;
  if (clip) audioPlayer->playOneShot(clip);
}

}  // namespace game
