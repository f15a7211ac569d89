#pragma once
#include "engine/audio/Audio.hpp"
#include "game/simulatescene/Simulate_Subscriber.hpp"

namespace game {

// The roller's sounds: a throw sound for every impulse, and after sorting one of two sounds that
// tells whether the throw had a double.
class Simulate_AudioManager : public Simulate_Subscriber {
 public:
  engine::AudioClipPtr sorted_sound, add_force_sound, lost_sound;

  void playOnAddForce();
  void HandleOnSimulateStateChange() override;

 protected:
  void awake() override;

 private:
  engine::AudioSource* audioPlayer = nullptr;
};

}  // namespace game
