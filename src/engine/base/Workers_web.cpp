#include "engine/base/Workers.hpp"

// The browser build has no threads: everything runs on the caller's, in order.
namespace engine {

void Workers::parallel(size_t n, const std::function<void(size_t)>& fn) {
  for (size_t i = 0; i < n; ++i)
    fn(i);
}

Workers::Task::Task(std::function<void()> fn) {
  fn();
}

struct Workers::Serial::State {};
Workers::Serial::Serial() = default;
Workers::Serial::~Serial() = default;
void Workers::Serial::post(std::function<void()> job) {
  job();
}
void Workers::Serial::drain() {}

}  // namespace engine
