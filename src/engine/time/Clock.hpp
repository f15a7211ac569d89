#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

// Frame time. Headless runs advance a fixed 1/60 s a frame, so timings are exact to the frame;
// real time is measured, with one frame's delta capped so a stall does not jump the game ahead in
// one step. The time a long frame (a resize's drawing, a hitch) goes past the cap is made up over
// the next frames, so the game's timings keep to the clock on the wall; a gap longer than
// kLongestCaughtUp (the machine asleep, a window dragged) is not made up.
class Clock {
 public:
  static constexpr double kHeadlessDelta = 1.0 / 60.0;
  static constexpr double kMaxDelta = 1.0 / 3.0;
  static constexpr double kFixedStep = 0.02;
  static constexpr double kLongestCaughtUp = 5.0;
  static constexpr double kMostBehind = 60.0;  // a storm of long frames is made up to this

  // The clock the game reads through Time: the world's, which names itself when it is made.
  static const Clock& running();
  static void setRunning(const Clock* clock);

  void setFixed(bool fixed) { fixed_ = fixed; }
  bool fixed() const { return fixed_; }
  // Starts the next frame: advances time and the frame count.
  void tick();
  // A real-time frame of this many seconds: what tick measures, for tests.
  void advance(double seconds);
  void reset();

  double time() const { return time_; }
  double deltaTime() const { return delta_; }
  int64_t frameCount() const { return frame_; }

 private:
  bool fixed_ = true;
  double time_ = 0;
  double delta_ = 0;
  int64_t frame_ = 0;
  double behind_ = 0;  // real time not yet given to the game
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
