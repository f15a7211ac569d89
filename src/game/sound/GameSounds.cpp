#include "game/sound/GameSounds.hpp"

#include <atomic>
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/audio/Synth.hpp"
#include "engine/base/Workers.hpp"

namespace game {

using namespace engine::synth;

namespace {
engine::AudioClipPtr make(const char* name, std::vector<float> samples) {
  normalize(samples, 0.8f);
  auto clip = std::make_shared<engine::AudioClip>(name, std::move(samples));
  // The music steps back under a win.
  std::string_view n(name);
  clip->ducksMusic = n == "win" || n.rfind("win_", 0) == 0 || n == "doubles_chime";
  return clip;
}

// A calm loop: each chord held as a soft pad under an arpeggio, the last note's tail trimmed to
// the loop's length so it goes round without a seam. Given up (null) between notes once `stop` is
// set: a game that quits does not wait for its music.
engine::AudioClipPtr loop(const char* name, const std::vector<std::vector<float>>& chords, float chordSeconds,
                          int notesPerChord, const std::atomic<bool>& stop) {
  std::vector<float> s;
  float at = 0;
  auto stopped = [&stop] { return stop.load(std::memory_order_relaxed); };
  for (const auto& chord : chords) {
    for (float hz : chord) {
      if (stopped()) return nullptr;
      mixInto(s, tone(hz / 2, hz / 2, chordSeconds, 0.16f, Wave::Triangle, 0.8f), at);
    }
    for (int i = 0; i < notesPerChord; ++i) {
      if (stopped()) return nullptr;
      float hz = chord[size_t(i) % chord.size()] * (i % 4 == 3 ? 2.0f : 1.0f);
      mixInto(s, tone(hz, hz, chordSeconds / float(notesPerChord) * 1.8f, 0.22f, Wave::Sine, 5), at);
      at += chordSeconds / float(notesPerChord);
    }
  }
  s.resize(size_t(at * float(engine::kSampleRate)));
  normalize(s, 0.45f);
  return std::make_shared<engine::AudioClip>(name, std::move(s));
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

engine::AudioClipPtr GameSounds::reelStop() {
  static auto clip = [] {
    // A latch clicking home, then the drum's short thud.
    auto s = noise(0.03f, 0.8f, 0.7f, 31, 90);
    mixInto(s, tone(150, 90, 0.12f, 0.9f, Wave::Sine, 28), 0.0f);
    return make("reel_stop", s);
  }();
  return clip;
}

engine::AudioClipPtr GameSounds::chip() {
  static auto clip = [] {
    auto s = noise(0.025f, 0.7f, 0.9f, 53, 120);
    mixInto(s, tone(2200, 1900, 0.05f, 0.5f, Wave::Triangle, 60), 0.0f);
    mixInto(s, tone(2600, 2300, 0.04f, 0.35f, Wave::Triangle, 70), 0.035f);
    return make("chip", s);
  }();
  return clip;
}

namespace {
// A rising run of triangle notes, each ringing on under the next.
std::vector<float> arpeggio(std::initializer_list<float> notes, float step, float ring) {
  std::vector<float> s;
  float at = 0;
  for (float n : notes) {
    mixInto(s, tone(n, n, ring, 0.6f, Wave::Triangle, 5), at);
    at += step;
  }
  return s;
}
}  // namespace

engine::AudioClipPtr GameSounds::winSmall() {
  static auto clip = make("win_small", arpeggio({659.25f, 783.99f, 1046.5f}, 0.09f, 0.35f));
  return clip;
}

engine::AudioClipPtr GameSounds::winMedium() {
  static auto clip = [] {
    auto s = arpeggio({523.25f, 659.25f, 783.99f, 1046.5f, 1318.5f}, 0.1f, 0.45f);
    for (int i = 0; i < 6; ++i)  // coins tumbling out
      mixInto(s, tone(2637, 2637, 0.12f, 0.35f, Wave::Square, 20), 0.5f + 0.07f * float(i));
    return make("win_medium", s);
  }();
  return clip;
}

engine::AudioClipPtr GameSounds::winLarge() {
  static auto clip = [] {
    auto s = arpeggio({392, 523.25f, 659.25f, 783.99f, 1046.5f, 1318.5f, 1568}, 0.09f, 0.5f);
    // A held major chord under a shower of coins.
    for (float n : {523.25f, 659.25f, 783.99f})
      mixInto(s, tone(n, n, 1.2f, 0.45f, Wave::Triangle, 2), 0.65f);
    for (int i = 0; i < 14; ++i)
      mixInto(s, tone(i % 2 ? 2637.0f : 3136.0f, 2637, 0.1f, 0.3f, Wave::Square, 22),
              0.7f + 0.06f * float(i));
    return make("win_large", s);
  }();
  return clip;
}

engine::AudioClipPtr GameSounds::dieFling() {
  static auto clip = [] {
    std::vector<float> s;
    // Two or three knocks of a die on felt; six play together, so it stays soft and short.
    mixInto(s, noise(0.04f, 0.6f, 0.25f, 31, 70), 0);
    mixInto(s, tone(180, 140, 0.05f, 0.4f, Wave::Sine, 60), 0);
    mixInto(s, noise(0.035f, 0.4f, 0.3f, 32, 80), 0.09f);
    mixInto(s, noise(0.03f, 0.25f, 0.3f, 33, 90), 0.16f);
    normalize(s, 0.35f);
    return std::make_shared<engine::AudioClip>("die_fling", std::move(s));
  }();
  return clip;
}

engine::AudioClipPtr GameSounds::doublesChime() {
  static auto clip = [] {
    std::vector<float> s;
    const float notes[] = {659.25f, 880, 1318.5f};
    for (int i = 0; i < 3; ++i)
      mixInto(s, tone(notes[i], notes[i], 0.6f, 0.6f, Wave::Sine, 4), 0.09f * float(i));
    mixInto(s, tone(2637, 2637, 0.4f, 0.25f, Wave::Triangle, 7), 0.2f);
    return make("doubles_chime", s);
  }();
  return clip;
}

namespace {
engine::AudioClipPtr makeMenuMusic(const std::atomic<bool>& stop) {
  // A minor, F, C, G: unhurried, two notes a second.
  return loop(
      "music_menu",
      {{440, 523.25f, 659.25f}, {349.23f, 440, 523.25f}, {261.63f, 329.63f, 392}, {392, 493.88f, 587.33f}},
      3.2f, 6, stop);
}

engine::AudioClipPtr makeTableMusic(const std::atomic<bool>& stop) {
  // C, A minor, D minor, G: a little livelier for the tables.
  return loop(
      "music_table",
      {{261.63f, 329.63f, 392}, {440, 523.25f, 659.25f}, {293.66f, 349.23f, 440}, {392, 493.88f, 587.33f}},
      2.4f, 8, stop);
}

// The two loops, made once a process on a worker (inline where there are no threads). The
// worker writes them before it sets `made`; the frame reads them only after seeing it.
struct Music {
  engine::AudioClipPtr menu, table;
  std::atomic<bool> made{false}, stop{false};
  std::once_flag begun;
  std::unique_ptr<engine::Workers::Task> task;  // last: joined before the loops go
  ~Music() {
    stop.store(true);
    task.reset();
  }
};
Music& music() {
  static Music m;
  return m;
}

// Begins making both loops, once a process.
void prepareMusic() {
  Music& m = music();
  std::call_once(m.begun, [&m] {
    m.task = std::make_unique<engine::Workers::Task>([&m] {
      m.menu = makeMenuMusic(m.stop);
      m.table = makeTableMusic(m.stop);
      m.made.store(true, std::memory_order_release);
    });
  });
}
}  // namespace

void GameSounds::awaitMusic() {
  prepareMusic();
  if (!music().made.load(std::memory_order_acquire)) music().task->join();
}

engine::AudioClipPtr GameSounds::menuMusicIfMade() {
  prepareMusic();
  return music().made.load(std::memory_order_acquire) ? music().menu : nullptr;
}

engine::AudioClipPtr GameSounds::tableMusicIfMade() {
  prepareMusic();
  return music().made.load(std::memory_order_acquire) ? music().table : nullptr;
}

engine::AudioClipPtr GameSounds::menuMusic() {
  awaitMusic();
  return music().menu;
}

engine::AudioClipPtr GameSounds::tableMusic() {
  awaitMusic();
  return music().table;
}

}  // namespace game
