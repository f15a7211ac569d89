#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/base/Workers.hpp"

namespace engine {

void Workers::parallel(size_t n, const std::function<void(size_t)>& fn) {
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next++) < n;)
      fn(i);
  };
  size_t threads = std::min<size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u), n);
  std::vector<std::thread> pool;
  for (size_t t = 1; t < threads; ++t)
    pool.emplace_back(work);
  work();
  for (auto& t : pool)
    t.join();
}

Workers::Task::Task(std::function<void()> fn) : thread_(std::move(fn)) {}

}  // namespace engine
