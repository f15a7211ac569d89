/*
 * Turns either a fixed step or the measured gap between ticks into the game's delta, time and
 * frame count. A measured tick goes through advance, which pays real time out from a backlog. Time
 * reads the clock last given to setRunning, or a stopped one at zero.
 */
#include "engine/time/Clock.hpp"

#include <algorithm>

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
  // A 1 s frame gives 1/3 s now and leaves 2/3 s behind; two following frames of 1/60 s then give
  // 1/3 s each.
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

namespace {
const Clock*& runningClock() {
  static const Clock* c = nullptr;
  return c;
}
}  // namespace

const Clock& Clock::running() {
  static const Clock stopped;  // before any world: time zero
  const Clock* c = runningClock();
  return c ? *c : stopped;
}
void Clock::setRunning(const Clock* clock) {
  runningClock() = clock;
}

double Time::time() {
  return Clock::running().time();
}
float Time::deltaTime() {
  return float(Clock::running().deltaTime());
}
int64_t Time::frameCount() {
  return Clock::running().frameCount();
}

}  // namespace engine
