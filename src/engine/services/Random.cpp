/*
 * Every draw from Random goes through one lazily made generator held in a function-local static,
 * together with a queue of scripted integers. Only the integer range reads that queue; floats and
 * directions come from the generator. SystemRandom takes one number from it as a seed, then runs
 * its own sequence.
 */
#include "engine/services/Random.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
struct State {
  std::mt19937_64 gen{std::random_device{}()};
  std::deque<int> script;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

void Random::seed(uint64_t seed) {
  state().gen.seed(seed);
}
void Random::seedFromSystem() {
  std::random_device rd;
  state().gen.seed((uint64_t(rd()) << 32) ^ rd());
}
std::mt19937_64& Random::generator() {
  return state().gen;
}

int Random::range(int lo, int hi) {
  // An empty range returns before the queue is looked at, so it uses up no scripted value.
  if (hi <= lo) return lo;
  auto& s = state();
  if (!s.script.empty()) {
    int v = s.script.front();
    s.script.pop_front();
    // A scripted 9 asked for as range(0, 5) comes out as 4.
    return std::clamp(v, lo, hi - 1);
  }
  return std::uniform_int_distribution<int>(lo, hi - 1)(s.gen);
}

float Random::range(float lo, float hi) {
  if (hi <= lo) return lo;
  // Inclusive of hi: draw on a closed grid of 2^24 steps.
  uint32_t k = std::uniform_int_distribution<uint32_t>(0, 1u << 24)(state().gen);
  // A float holds every integer up to 2^24 exactly, so the largest k gives the fraction 1.
  return lo + (hi - lo) * (float(k) / float(1u << 24));
}

float Random::value() {
  return range(0.0f, 1.0f);
}

Vec3 Random::onUnitSphere() {
  std::normal_distribution<float> n(0.0f, 1.0f);
  for (;;) {
    Vec3 v{n(state().gen), n(state().gen), n(state().gen)};
    float l = length(v);
    // A vector this short has no dependable direction, so it is drawn again.
    if (l > 1e-6f) return v / l;
  }
}

void Random::script(std::initializer_list<int> values) {
  state().script.insert(state().script.end(), values.begin(), values.end());
}
void Random::clearScript() {
  state().script.clear();
}

SystemRandom::SystemRandom() : gen_(Random::generator()()) {}

int SystemRandom::next(int lo, int hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
}

double SystemRandom::nextDouble() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(gen_);
}

}  // namespace engine
