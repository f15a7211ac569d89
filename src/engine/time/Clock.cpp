#include "engine/time/Clock.hpp"

#include <algorithm>

#include "engine/core/World.hpp"

namespace engine {

void Clock::tick() {
  if (fixed_) {
    ++frame_;
    delta_ = kHeadlessDelta;
    time_ = double(frame_) * kHeadlessDelta;  // no drift from summing 1/60
    return;
  }
  auto now = std::chrono::steady_clock::now();
  double d = haveLast_ ? std::chrono::duration<double>(now - last_).count() : kHeadlessDelta;
  last_ = now;
  haveLast_ = true;
  advance(d);
}

void Clock::advance(double seconds) {
  ++frame_;
  seconds = std::max(0.0, seconds);
  if (seconds > kLongestCaughtUp) seconds = kMaxDelta;  // asleep or held: not made up
  behind_ = std::min(behind_ + seconds, kMostBehind);
  delta_ = std::min(behind_, kMaxDelta);
  behind_ -= delta_;
  time_ += delta_;
}

void Clock::reset() {
  bool f = fixed_;
  *this = Clock{};
  fixed_ = f;
}

double Time::time() {
  return World::get().clock().time();
}
float Time::deltaTime() {
  return float(World::get().clock().deltaTime());
}
int64_t Time::frameCount() {
  return World::get().clock().frameCount();
}

}  // namespace engine
