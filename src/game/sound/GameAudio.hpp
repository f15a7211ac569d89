#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace game {

// The player's two sound switches, kept in the settings store, and the music each scene plays.
struct GameAudio {
  GameAudio() = delete;
  static bool soundOn();
  static bool musicOn();
  // Saved at once and heard at once.
  static void setSoundOn(bool on);
  static void setMusicOn(bool on);
  // Every scene gets its music: the menu's loop, the tables' loop, or none.
  static void addTo(engine::Scene& scene);
};

// Sets the stored switches and the scene's loop when its scene starts; a loop that is already
// playing (from one table to another) runs on.
class SceneMusic : public engine::Component {
 protected:
  // The stored switches apply on waking, before any component's start can play a sound: the
  // mixer runs on its own thread and would let a sound's first samples out before a later
  // switch stopped it.
  void awake() override;
  void start() override;
  // The scene's loop begins the frame it is made (it is made beside the first frames).
  void update() override;

 private:
  void playWhenMade();
  bool waiting_ = false;
};

}  // namespace game
