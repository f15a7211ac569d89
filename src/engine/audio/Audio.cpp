/*
 * Mixes overlapping mono sounds and one music loop into an SDL audio device. Starting a sound
 * appends a voice that shares the clip's samples; SDL's audio thread then calls the mixer, which
 * advances each voice and drops effects that have played out. Voices and the music gain are shared
 * with that thread, so other code takes the device lock to touch them while a device is open. The
 * switches, the play log and the chosen loop stay outside the lock because the mixer never reads
 * them.
 */
#include "engine/audio/Audio.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/services/DevLog.hpp"
#include "engine/services/Host.hpp"
#include "engine/time/Clock.hpp"

namespace engine {

namespace {
struct Voice {
  int id;
  std::shared_ptr<const std::vector<float>> samples;
  size_t position;
  float volume;
  bool music = false;  // loops, and steps back under ducking voices
  bool ducks = false;
};
struct State {
  SDL_AudioDeviceID device = 0;
  std::vector<Voice> voices;  // touched under the device lock
  int nextId = 1;
  std::deque<Audio::Played> played;
  uint64_t playedCount = 0;
  bool soundOn = true, musicOn = true;
  AudioClipPtr music;
  // Id of the loop's voice, 0 when none runs. startMusic refuses while it is set, so two loops
  // never overlap.
  int musicVoice = 0;
  float musicGain = 1;  // under the device lock
};
constexpr float kDuckedGain = 0.3f;
constexpr float kDuckStep = 1.0f / 4000;  // a tenth of a second from full to ducked
State& state() {
  static State s;
  return s;
}

// SDL calls this with the device lock already held, so voices and gain are used directly.
void mix(void*, Uint8* stream, int length) {
  auto* out = reinterpret_cast<int16_t*>(stream);
  int frames = length / int(2 * sizeof(int16_t));
  auto& voices = state().voices;
  float& gain = state().musicGain;
  for (int f = 0; f < frames; ++f) {
    // Decided afresh for each frame, so the music starts to recover right after the last ducking
    // sample, even in mid-buffer.
    bool duck = false;
    for (const Voice& v : voices)
      duck = duck || (v.ducks && v.position < v.samples->size());
    float target = duck ? kDuckedGain : 1.0f;
    // Moves one step per frame and never overshoots, so the level changes without a click: 1 down
    // to 0.3 takes about 2800 frames, some 63 ms.
    gain = gain < target ? std::min(target, gain + kDuckStep) : std::max(target, gain - kDuckStep);
    float sum = 0;
    for (Voice& v : voices) {
      if (v.music && v.position >= v.samples->size()) v.position = 0;  // the loop goes round
      if (v.position < v.samples->size())
        sum += (*v.samples)[v.position++] * v.volume * (v.music ? gain : 1.0f);
    }
    // Clamping comes before the conversion, so loud overlaps flatten instead of overflowing: a sum
    // of 1.5 gives 32000.
    auto s = int16_t(std::clamp(sum, -1.0f, 1.0f) * 32000.0f);
    out[2 * f] = out[2 * f + 1] = s;
  }
  std::erase_if(voices, [](const Voice& v) { return !v.music && v.position >= v.samples->size(); });
}

struct Lock {
  explicit Lock(SDL_AudioDeviceID d) : device(d) { SDL_LockAudioDevice(device); }
  ~Lock() { SDL_UnlockAudioDevice(device); }
  SDL_AudioDeviceID device;
};
}  // namespace

namespace {
void startMusic();
void stopMusic();
}  // namespace

bool Audio::open() {
  State& s = state();
  if (s.device) return true;
  const char* drivers = host::audioDrivers();
  bool noCard = drivers != nullptr;
  // The hint has to be set before the audio subsystem starts, which is when SDL picks its driver.
  if (drivers) SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers);
  SDL_AudioSpec want{}, have{};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = mix;
  // The final 0 allows no format changes: SDL converts for the hardware itself, so mix can count
  // on 16-bit stereo at kSampleRate.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      !(s.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0))) {
    DevLog::info(noCard ? std::string("no sound card: the game is silent")
                        : std::string("no audio device (") + SDL_GetError() + "): the game is silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // SDL opens devices paused; the callback starts running here.
  SDL_PauseAudioDevice(s.device, 0);
  startMusic();  // asked for before there was a device to play it
  return true;
}

void Audio::finishRecording() {
  if (!state().device) return;
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver && std::strcmp(driver, "disk") == 0) {
    stopMusic();  // a loop never ends
    // Waits at most about 3 seconds (300 times 10 ms), even if a voice is still playing.
    for (int i = 0; i < 300 && voices() > 0; ++i)
      SDL_Delay(10);
  }
}

void Audio::close() {
  State& s = state();
  if (!s.device) return;
  // Closing first ends the callback, so the voices can then be cleared without the lock.
  SDL_CloseAudioDevice(s.device);
  s.device = 0;
  s.voices.clear();
  // The chosen loop is kept but its voice id is reset; otherwise startMusic would do nothing after
  // a later open.
  s.musicVoice = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Audio::available() {
  return state().device != 0;
}

void Audio::setPaused(bool paused) {
  if (state().device) SDL_PauseAudioDevice(state().device, paused ? 1 : 0);
}

const std::deque<Audio::Played>& Audio::played() {
  return state().played;
}
uint64_t Audio::playedCount() {
  return state().playedCount;
}
void Audio::clearPlayed() {
  state().played.clear();
  state().playedCount = 0;
}
void Audio::record(const std::string& clip, float volume) {
  State& s = state();
  s.played.push_back({clip, volume, Time::frameCount(), !s.soundOn});
  ++s.playedCount;
  // Drops the oldest entry while the count goes on: after 1001 sounds the log holds 1000 and
  // playedCount is 1001.
  if (s.played.size() > kKept) s.played.pop_front();
}

int Audio::start(const AudioClip& clip, float volume) {
  State& s = state();
  // Ids begin at 1, so 0 can mean that nothing started, and stop and playing accept it harmlessly.
  if (!s.device || !s.soundOn || clip.samples().empty()) return 0;
  Lock lock(s.device);
  int id = s.nextId++;
  s.voices.push_back({id, clip.shared(), 0, std::clamp(volume, 0.0f, 1.0f), false, clip.ducksMusic});
  return id;
}

namespace {
// Called whenever the device, the switch or the loop changes; the music begins once all three are
// in place, whatever their order.
void startMusic() {
  State& s = state();
  if (!s.device || !s.musicOn || !s.music || s.music->samples().empty() || s.musicVoice) return;
  Lock lock(s.device);
  s.musicVoice = s.nextId++;
  s.voices.push_back({s.musicVoice, s.music->shared(), 0, 0.5f, true, false});
}
// Leaves the chosen loop in place, so switching music back on plays it again from its beginning.
void stopMusic() {
  State& s = state();
  if (s.musicVoice) Audio::stop(s.musicVoice);
  s.musicVoice = 0;
}
}  // namespace

void Audio::setSoundOn(bool on) {
  State& s = state();
  s.soundOn = on;
  if (on || !s.device) return;
  Lock lock(s.device);
  std::erase_if(s.voices, [](const Voice& v) { return !v.music; });
}
bool Audio::soundOn() {
  return state().soundOn;
}

void Audio::setMusicOn(bool on) {
  state().musicOn = on;
  if (on)
    startMusic();
  else
    stopMusic();
}
bool Audio::musicOn() {
  return state().musicOn;
}

void Audio::playMusic(const AudioClipPtr& loop) {
  State& s = state();
  // Compares pointers, not names or samples: another clip object restarts the music even with
  // equal contents.
  if (s.music == loop) return;
  stopMusic();
  s.music = loop;
  startMusic();
}
std::string Audio::musicName() {
  return state().music ? state().music->name() : std::string();
}
bool Audio::musicPlaying() {
  return state().musicVoice != 0 && playing(state().musicVoice);
}
float Audio::musicGain() {
  State& s = state();
  if (!s.device) return 1;
  Lock lock(s.device);
  return s.musicGain;
}

void Audio::stop(int voice) {
  State& s = state();
  if (!s.device || voice == 0) return;
  Lock lock(s.device);
  std::erase_if(s.voices, [voice](const Voice& v) { return v.id == voice; });
}

// A finished effect still counts as playing until the mixer removes it at the end of its buffer.
bool Audio::playing(int voice) {
  State& s = state();
  if (!s.device || voice == 0) return false;
  Lock lock(s.device);
  return std::any_of(s.voices.begin(), s.voices.end(), [voice](const Voice& v) { return v.id == voice; });
}

int Audio::voices() {
  State& s = state();
  if (!s.device) return 0;
  Lock lock(s.device);
  return int(s.voices.size());
}

void Audio::playOnce(const AudioClipPtr& clip, float volume) {
  if (!clip) return;
  record(clip->name(), volume);
  start(*clip, volume);
}

void AudioSource::play() {
  if (!clip) return;
  // Recorded before starting, so the log also has sounds that stay silent.
  Audio::record(clip->name(), volume);
  Audio::stop(voice_);  // its own clip starts again from the beginning
  voice_ = Audio::start(*clip, volume);
}

void AudioSource::playOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot) return;
  float v = volume * volumeScale;
  Audio::record(oneShot->name(), v);
  // The id is not kept, so stop and isPlaying ignore one-shots, and they play on after the source
  // is destroyed.
  Audio::start(*oneShot, v);
}

void AudioSource::stop() {
  Audio::stop(voice_);
  voice_ = 0;
}

bool AudioSource::isPlaying() const {
  return Audio::playing(voice_);
}

}  // namespace engine
