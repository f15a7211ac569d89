#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"

namespace engine {

inline constexpr int kSampleRate = 44100;

// A sound: mono samples in -1..1 at 44.1 kHz, made at start-up (no sound files are shipped).
class AudioClip {
 public:
  AudioClip(std::string name, std::vector<float> samples)
      : name_(std::move(name)), samples_(std::make_shared<const std::vector<float>>(std::move(samples))) {}
  const std::string& name() const { return name_; }
  const std::vector<float>& samples() const { return *samples_; }
  // Shared with the voices playing it, so a sound plays to its end whatever happens to its clip.
  const std::shared_ptr<const std::vector<float>>& shared() const { return samples_; }
  double seconds() const { return double(samples_->size()) / kSampleRate; }
  // A win sound: the music steps back while it plays.
  bool ducksMusic = false;

 private:
  std::string name_;
  std::shared_ptr<const std::vector<float>> samples_;
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

// The sound device and its mixer: any number of overlapping voices, mixed in SDL's audio
// callback. Without a device the game is silent and says so once in the log.
class Audio {
 public:
  static bool open();
  static void close();
  // With a recording driver (SDL's disk driver), waits until the sounds playing have ended.
  static void finishRecording();
  static bool available();
  // Paused while the window is in the background.
  static void setPaused(bool paused);
  // The sounds the game asked to play, device or not, for tests and the driver: clip name,
  // volume and the frame it started in. The last kKept are kept, so a long session's memory
  // stays flat; playedCount says how many were recorded in all.
  struct Played {
    std::string clip;
    float volume;
    int64_t frame = 0;
    bool silenced = false;  // asked for with sound effects switched off
  };
  static constexpr size_t kKept = 1000;
  static const std::deque<Played>& played();
  static uint64_t playedCount();
  static void clearPlayed();
  static void record(const std::string& clip, float volume);
  // Starts a voice; returns its id (0 when silent).
  static int start(const AudioClip& clip, float volume);
  // Plays a clip once, recorded as every sound is, from no source in particular.
  static void playOnce(const AudioClipPtr& clip, float volume = 1);
  static void stop(int voice);
  static bool playing(int voice);
  static int voices();

  // The player's two switches. Sound off: no effect starts (and those playing stop); music off:
  // only the music stops.
  static void setSoundOn(bool on);
  static bool soundOn();
  static void setMusicOn(bool on);
  static bool musicOn();
  // One music loop at a time: asking for the one playing changes nothing, so it runs on across
  // scenes that share it. Null stops it.
  static void playMusic(const AudioClipPtr& loop);
  // The loop asked for (playing, or waiting for the music switch or the device); empty for none.
  static std::string musicName();
  // The music is heard: asked for, switched on, and a device to play it.
  static bool musicPlaying();
  // How loud the music plays now, 0..1: it steps back to 0.3 under a win sound.
  static float musicGain();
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
  int voice_ = 0;
};

}  // namespace engine
