#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

// Frame time. Headless runs advance a fixed 1/60 s a frame, so timings are exact to the frame;
// real time is measured, with one frame's delta capped so a stall does not jump the game ahead.
class Clock {
 public:
  static constexpr double kHeadlessDelta = 1.0 / 60.0;
  static constexpr double kMaxDelta = 1.0 / 3.0;
  static constexpr double kFixedStep = 0.02;

  void setFixed(bool fixed) { fixed_ = fixed; }
  bool fixed() const { return fixed_; }
  // Starts the next frame: advances time and the frame count.
  void tick();
  void reset();

  double time() const { return time_; }
  double deltaTime() const { return delta_; }
  int64_t frameCount() const { return frame_; }

 private:
  bool fixed_ = true;
  double time_ = 0;
  double delta_ = 0;
  int64_t frame_ = 0;
  bool haveLast_ = false;
  std::chrono::steady_clock::time_point last_{};
};

// Read-only view of the running clock for game code.
struct Time {
  static double time();
  static float deltaTime();
  static int64_t frameCount();
  static constexpr float fixedDeltaTime = float(Clock::kFixedStep);
};

}  // namespace engine
