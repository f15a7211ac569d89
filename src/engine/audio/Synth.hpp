#pragma once
#include <vector>

namespace engine::synth {

enum class Wave { Sine, Triangle, Square };

// A note gliding from one pitch to another, with a quick attack and an exponential decay.
std::vector<float> tone(float fromHz, float toHz, float seconds, float volume, Wave wave = Wave::Sine,
                        float decay = 6);
// A burst of filtered noise (0 smooth .. 1 harsh).
std::vector<float> noise(float seconds, float volume, float brightness, unsigned seed, float decay = 10);
// Adds b into a, starting at offset seconds; a grows as needed.
void mixInto(std::vector<float>& a, const std::vector<float>& b, float offsetSeconds);
void normalize(std::vector<float>& a, float peak);

}  // namespace engine::synth
