/*
 * Holds the reset callbacks in a list built on first use.
 */
#include "engine/base/ProcessState.hpp"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

void ProcessState::onReset(std::function<void()> fn) {
  resets().push_back(std::move(fn));
}

void ProcessState::reset() {
  // Moved aside first, so a reset registered by a callback waits for the next call.
  auto taken = std::move(resets());
  resets().clear();
  for (auto it = taken.rbegin(); it != taken.rend(); ++it)
    (*it)();
}

}  // namespace engine
