/*
 * Generates mono sample buffers at kSampleRate from arithmetic alone. Tones and noise bursts are
 * built sample by sample, and the buffers can then be layered and scaled to a chosen peak. Noise
 * takes its seed from the caller, so a repeated call gives the same burst.
 */
#include "engine/audio/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/audio/Audio.hpp"

namespace engine::synth {

std::vector<float> tone(float fromHz, float toHz, float seconds, float volume, Wave wave, float decay) {
  size_t n = size_t(std::max(0.0f, seconds) * kSampleRate);
  std::vector<float> out(n);
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    float t = float(i) / kSampleRate;
    float f = fromHz + (toHz - fromHz) * (t / std::max(seconds, 1e-6f));
    // Adding up the phase keeps the wave continuous while the pitch glides; 441 Hz advances it by
    // 0.01 cycle per sample.
    phase += f / kSampleRate;
    double p = phase - std::floor(phase);
    float v;
    switch (wave) {
      case Wave::Triangle:
        v = float(4 * std::abs(p - 0.5) - 1);
        break;
      case Wave::Square:
        v = p < 0.5 ? 0.6f : -0.6f;
        break;
      default:
        v = float(std::sin(2 * M_PI * p));
        break;
    }
    // Fades over the first 4 ms and last 10 ms keep the ends from clicking.
    float attack = std::min(1.0f, t / 0.004f);
    float release = std::min(1.0f, (seconds - t) / 0.01f);
    out[i] = v * volume * attack * release * std::exp(-decay * t);
  }
  return out;
}

std::vector<float> noise(float seconds, float volume, float brightness, unsigned seed, float decay) {
  size_t n = size_t(std::max(0.0f, seconds) * kSampleRate);
  std::vector<float> out(n);
  std::mt19937 gen(seed);
  std::uniform_real_distribution<float> d(-1, 1);
  float low = 0;
  float k = std::clamp(brightness, 0.02f, 1.0f);
  for (size_t i = 0; i < n; ++i) {
    float t = float(i) / kSampleRate;
    // A one-pole low-pass: k = 1 passes the raw noise, smaller values smooth it and make it
    // quieter.
    low += (d(gen) - low) * k;
    float release = std::min(1.0f, (seconds - t) / 0.01f);
    out[i] = low * volume * std::exp(-decay * t) * release;
  }
  return out;
}

void mixInto(std::vector<float>& a, const std::vector<float>& b, float offsetSeconds) {
  size_t at = size_t(std::max(0.0f, offsetSeconds) * kSampleRate);
  if (a.size() < at + b.size()) a.resize(at + b.size(), 0.0f);
  for (size_t i = 0; i < b.size(); ++i)
    a[at + i] += b[i];
}

void normalize(std::vector<float>& a, float peak) {
  float m = 0;
  for (float v : a)
    m = std::max(m, std::abs(v));
  // Silence has no peak to scale from, and dividing by it would fail.
  if (m <= 0) return;
  for (float& v : a)
    v *= peak / m;
}

}  // namespace engine::synth
