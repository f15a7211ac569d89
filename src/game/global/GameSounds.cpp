/*
 * Synthesizes the game's sounds from tones and noise. Each getter builds its clip on the first
 * call and keeps it in a function-local static, so later calls return the same clip without mixing
 * again.
 */
#include "game/global/GameSounds.hpp"

#include "engine/audio/Synth.hpp"

namespace game {

using namespace engine::synth;

namespace {
engine::AudioClipPtr make(const char* name, std::vector<float> samples) {
  // Levels the finished mix, since overlapping notes add up and their sum is not known before.
  normalize(samples, 0.8f);
  return std::make_shared<engine::AudioClip>(name, std::move(samples));
}
}  // namespace

engine::AudioClipPtr GameSounds::click() {
  static auto clip = make("click", tone(1400, 900, 0.06f, 1, Wave::Triangle, 40));
  return clip;
}

engine::AudioClipPtr GameSounds::coin() {
  static auto clip = [] {
    auto s = tone(1975, 1975, 0.09f, 0.7f, Wave::Square, 25);
    mixInto(s, tone(2637, 2637, 0.35f, 0.8f, Wave::Square, 9), 0.07f);
    return make("coin", s);
  }();
  return clip;
}

engine::AudioClipPtr GameSounds::diceThrow() {
  static auto clip = [] {
    std::vector<float> s;
    // A handful of knocks on wood, closer together as the dice settle.
    float at = 0;
    for (int i = 0; i < 7; ++i) {
      mixInto(s, noise(0.05f, 1.0f - float(i) * 0.1f, 0.35f, unsigned(7 + i), 60), at);
      mixInto(s, tone(220 + float(i) * 15, 160, 0.05f, 0.5f, Wave::Sine, 50), at);
      // The gap shrinks by 0.01 each time, so the knocks start at 0, 0.11, 0.21, 0.30, 0.38, 0.45
      // and 0.51.
      at += 0.11f - float(i) * 0.01f;
    }
    return make("dice", s);
  }();
  return clip;
}

engine::AudioClipPtr GameSounds::win() {
  static auto clip = [] {
    std::vector<float> s;
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    // The four rising notes start at 0, 0.11, 0.22 and 0.33.
    for (int i = 0; i < 4; ++i)
      mixInto(s, tone(notes[i], notes[i], 0.45f, 0.6f, Wave::Triangle, 5), 0.11f * float(i));
    return make("win", s);
  }();
  return clip;
}

engine::AudioClipPtr GameSounds::lost() {
  static auto clip = [] {
    auto s = tone(392, 370, 0.28f, 0.6f, Wave::Triangle, 4);
    mixInto(s, tone(311, 260, 0.5f, 0.6f, Wave::Triangle, 4), 0.24f);
    return make("lost", s);
  }();
  return clip;
}

}  // namespace game
