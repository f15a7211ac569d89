#pragma once
#include <functional>

namespace engine {

// Process-wide holders (hubs, the game's static holders) register how to forget themselves, so
// each test can start from a fresh process state.
class ProcessState {
 public:
  static void onReset(std::function<void()> fn);
  // Runs and forgets every registered reset, newest first.
  static void reset();
};

}  // namespace engine
