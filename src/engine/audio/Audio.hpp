#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"

struct Mix_Chunk;

namespace engine {

inline constexpr int kSampleRate = 44100;

// A sound: mono samples in -1..1 at 44.1 kHz, made at start-up (no sound files are shipped).
class AudioClip {
 public:
  AudioClip(std::string name, std::vector<float> samples);
  ~AudioClip();
  const std::string& name() const { return name_; }
  const std::vector<float>& samples() const { return samples_; }
  double seconds() const { return double(samples_.size()) / kSampleRate; }
  Mix_Chunk* chunk();
  // Lets go of the mixer's copy (before the device closes).
  void release();

 private:
  std::string name_;
  std::vector<float> samples_;
  std::vector<int16_t> pcm_;  // stereo, what the mixer plays
  Mix_Chunk* chunk_ = nullptr;
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

// The sound device. Without one the game is silent and says so once in the log.
class Audio {
 public:
  static bool open();
  static void close();
  static bool available();
  // Paused while the window is in the background.
  static void setPaused(bool paused);
  // Every sound the game asked to play, for tests: clip name and volume.
  struct Played {
    std::string clip;
    float volume;
  };
  static const std::vector<Played>& played();
  static void clearPlayed();
  static void record(const std::string& clip, float volume);
};

// Plays clips from an object: play() restarts its own clip; one-shots overlap freely.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  float volume = 1;

  void play();
  void playOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);
  void stop();
  bool isPlaying() const;

 protected:
  void onDestroy() override { stop(); }

 private:
  int channel_ = -1;
};

}  // namespace engine
