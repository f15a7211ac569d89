#include "engine/time/Clock.hpp"

#include <algorithm>

#include "engine/core/World.hpp"

namespace engine {

void Clock::tick() {
  ++frame_;
  if (fixed_) {
    delta_ = kHeadlessDelta;
    time_ = double(frame_) * kHeadlessDelta;  // no drift from summing 1/60
    return;
  }
  auto now = std::chrono::steady_clock::now();
  double d = haveLast_ ? std::chrono::duration<double>(now - last_).count() : kHeadlessDelta;
  last_ = now;
  haveLast_ = true;
  delta_ = std::clamp(d, 0.0, kMaxDelta);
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
