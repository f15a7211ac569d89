// Work shared out over the kept worker threads: every item exactly once, whoever asks, however
// many ask at once, and a job inside a job.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/base/Workers.hpp"

namespace {

std::vector<int> countEach(size_t n) {
  std::vector<std::atomic<int>> seen(n);
  engine::Workers::parallel(n, [&](size_t i) { seen[i]++; });
  std::vector<int> out;
  for (auto& s : seen)
    out.push_back(s.load());
  return out;
}

TEST(WorkersTest, EveryItemRunsOnceInJobsBigAndSmallOneAfterAnother) {
  for (size_t n : {size_t(0), size_t(1), size_t(2), size_t(7), size_t(1000)})
    for (int round = 0; round < 50; ++round)
      EXPECT_EQ(countEach(n), std::vector<int>(n, 1)) << n << " items, round " << round;
}

TEST(WorkersTest, JobsAskedForAtOnceAndJobsInsideJobsEachRunEveryItemOnce) {
  std::vector<std::thread> askers;
  std::atomic<int> wrong{0};
  for (int t = 0; t < 4; ++t)
    askers.emplace_back([&] {
      for (int round = 0; round < 50; ++round)
        if (countEach(64) != std::vector<int>(64, 1)) ++wrong;
    });
  for (auto& a : askers)
    a.join();
  EXPECT_EQ(wrong.load(), 0);

  std::vector<std::atomic<int>> inner(8 * 16);
  engine::Workers::parallel(
      8, [&](size_t i) { engine::Workers::parallel(16, [&](size_t j) { inner[i * 16 + j]++; }); });
  for (auto& s : inner)
    EXPECT_EQ(s.load(), 1);
}

}  // namespace
