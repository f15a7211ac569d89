#pragma once
#include <cstdint>
#include <deque>
#include <random>

#include "engine/base/Math.hpp"

namespace engine {

// The engine's one generator, seeded from --seed or from the system. Tests may script the
// integers it gives.
class Random {
 public:
  static void seed(uint64_t seed);
  static void seedFromSystem();
  // An integer in [lo, hi); lo when the range is empty.
  static int range(int lo, int hi);
  // A float in [lo, hi], both ends included.
  static float range(float lo, float hi);
  static float value();  // [0, 1]
  static Vec3 onUnitSphere();
  // The next calls of range(int, int) return these values (clamped into their range) first.
  static void script(std::initializer_list<int> values);
  static void clearScript();
  static std::mt19937_64& generator();
};

// A separate generator object, for shuffles that keep their own sequence.
class SystemRandom {
 public:
  SystemRandom();  // seeded from the engine's generator, so --seed makes it repeatable
  explicit SystemRandom(uint64_t seed) : gen_(seed) {}
  int next(int lo, int hi);  // [lo, hi)
  int next(int hi) { return next(0, hi); }
  double nextDouble();

 private:
  std::mt19937_64 gen_;
};

}  // namespace engine
