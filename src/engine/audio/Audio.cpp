#include "engine/audio/Audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/services/DevLog.hpp"

namespace engine {

namespace {
struct State {
  bool open = false;
  bool tried = false;
  std::vector<Audio::Played> played;
  std::vector<AudioClip*> clips;  // chunks to free before the device closes
};
State& state() {
  static State s;
  return s;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {
  state().clips.push_back(this);
}

AudioClip::~AudioClip() {
  std::erase(state().clips, this);
  release();
}

void AudioClip::release() {
  if (chunk_) Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
}

Mix_Chunk* AudioClip::chunk() {
  if (chunk_ || !Audio::available()) return chunk_;
  pcm_.resize(samples_.size() * 2);
  for (size_t i = 0; i < samples_.size(); ++i) {
    auto v = int16_t(std::clamp(samples_[i], -1.0f, 1.0f) * 32000.0f);
    pcm_[2 * i] = pcm_[2 * i + 1] = v;
  }
  chunk_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm_.data()), Uint32(pcm_.size() * sizeof(int16_t)));
  return chunk_;
}

bool Audio::open() {
  State& s = state();
  if (s.open) return true;
  s.tried = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    DevLog::info(std::string("no audio device (") + SDL_GetError() + "): the game is silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(32);
  s.open = true;
  return true;
}

void Audio::close() {
  State& s = state();
  if (!s.open) return;
  // A recording driver gets the last sounds in full.
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver && std::strcmp(driver, "disk") == 0)
    for (int i = 0; i < 300 && Mix_Playing(-1) > 0; ++i) SDL_Delay(10);
  Mix_HaltChannel(-1);
  for (AudioClip* c : s.clips) c->release();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.open = false;
}

bool Audio::available() { return state().open; }

void Audio::setPaused(bool paused) {
  if (!state().open) return;
  if (paused) Mix_Pause(-1);
  else Mix_Resume(-1);
}

const std::vector<Audio::Played>& Audio::played() { return state().played; }
void Audio::clearPlayed() { state().played.clear(); }
void Audio::record(const std::string& clip, float volume) { state().played.push_back({clip, volume}); }

void AudioSource::play() {
  if (!clip) return;
  Audio::record(clip->name(), volume);
  if (!Audio::available()) return;
  if (channel_ >= 0 && Mix_GetChunk(channel_) == clip->chunk()) Mix_HaltChannel(channel_);
  Mix_Chunk* c = clip->chunk();
  if (!c) return;
  channel_ = Mix_PlayChannel(-1, c, 0);
  if (channel_ >= 0) Mix_Volume(channel_, int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void AudioSource::playOneShot(const AudioClipPtr& oneShot, float volumeScale) {
  if (!oneShot) return;
  float v = volume * volumeScale;
  Audio::record(oneShot->name(), v);
  if (!Audio::available()) return;
  Mix_Chunk* c = oneShot->chunk();
  if (!c) return;
  int ch = Mix_PlayChannel(-1, c, 0);
  if (ch >= 0) Mix_Volume(ch, int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void AudioSource::stop() {
  if (channel_ >= 0 && Audio::available()) Mix_HaltChannel(channel_);
  channel_ = -1;
}

bool AudioSource::isPlaying() const {
  return channel_ >= 0 && Audio::available() && Mix_Playing(channel_) != 0;
}

}  // namespace engine
