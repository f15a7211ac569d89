#pragma once
#include <functional>
#include <memory>

namespace engine {

// Process-wide holders (hubs, the game's static holders) register how to forget themselves, so
// each test can start from a fresh process state.
class ProcessState {
 public:
  static void onReset(std::function<void()> fn);
  // Runs and forgets every registered reset, newest first.
  static void reset();
};

// The one way to keep process-wide data: made from its default constructor at first use, and
// forgotten by ProcessState::reset, so the next use starts afresh.
template <class Data>
Data& processWide() {
  static std::unique_ptr<Data> data;
  if (!data) {
    data = std::make_unique<Data>();
    ProcessState::onReset([] { data.reset(); });
  }
  return *data;
}

}  // namespace engine
