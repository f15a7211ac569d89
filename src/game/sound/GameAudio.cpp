/*
 * Ties the stored sound switches to the audio engine and gives a scene its music. The setters
 * write the store first and then the engine; SceneMusic, added by addTo, reads the switches back
 * when its scene starts and chooses a loop by scene name. A loop still being made is asked for
 * again in each update until it arrives.
 */
#include "game/sound/GameAudio.hpp"

#include <algorithm>

#include "engine/audio/Audio.hpp"
#include "engine/core/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/global/SceneNames.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/wallet/SettingsKeys.hpp"

namespace game {

namespace {
bool stored(const char* key, int32_t fallback) {
  // Stored as an integer: 0 is off and any other value is on.
  return engine::SettingsStore::instance().getInt(key, fallback) != 0;
}
}  // namespace

bool GameAudio::soundOn() {
  return stored(SettingsKeys::soundOn, SettingsKeys::soundOnDefault);
}

bool GameAudio::musicOn() {
  return stored(SettingsKeys::musicOn, SettingsKeys::musicOnDefault);
}

void GameAudio::setSoundOn(bool on) {
  engine::SettingsStore::instance().setInt(SettingsKeys::soundOn, on ? 1 : 0);
  engine::Audio::setSoundOn(on);
}

void GameAudio::setMusicOn(bool on) {
  engine::SettingsStore::instance().setInt(SettingsKeys::musicOn, on ? 1 : 0);
  engine::Audio::setMusicOn(on);
}

void GameAudio::addTo(engine::Scene& scene) {
  scene.create("SceneMusic")->addComponent<SceneMusic>();
}

void SceneMusic::awake() {
  engine::Audio::setSoundOn(GameAudio::soundOn());
  // Music switched on waits for start, so the last scene's piece never restarts for a moment.
  if (!GameAudio::musicOn()) engine::Audio::setMusicOn(false);
}

void SceneMusic::start() {
  engine::Audio::setMusicOn(GameAudio::musicOn());
  playWhenMade();
}

void SceneMusic::update() {
  if (waiting_) playWhenMade();
}

void SceneMusic::playWhenMade() {
  const std::string& scene = engine::SceneManager::activeSceneName();
  engine::AudioClipPtr loop;
  if (scene == SceneNames::mainMenu)
    loop = GameSounds::menuMusicIfMade();
  else if (std::find(SceneNames::tables.begin(), SceneNames::tables.end(), scene) != SceneNames::tables.end())
    loop = GameSounds::tableMusicIfMade();
  else {
    // A scene that is neither the menu nor a table has no loop to wait for.
    engine::Audio::playMusic(nullptr);
    waiting_ = false;
    return;
  }
  // A null loop is still being made; until it arrives, the music already playing is left alone.
  waiting_ = !loop;
  if (loop) engine::Audio::playMusic(loop);
}

}  // namespace game
