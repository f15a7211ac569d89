#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#include "engine/base/Workers.hpp"

namespace engine {

namespace {
size_t threadCount() {
  return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}

// Threads kept waiting between jobs, so a job as short as one frame's drawing does not pay for
// starting threads. One job at a time; a caller that finds it busy starts threads of its own.
class Pool {
 public:
  Pool() {
    for (size_t t = 1; t < threadCount(); ++t)
      threads_.emplace_back([this] { serve(); });
  }
  ~Pool() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      quitting_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_)
      t.join();
  }
  // False when another job holds the pool.
  bool run(size_t n, const std::function<void(size_t)>& fn) {
    bool idle = false;
    if (!busy_.compare_exchange_strong(idle, true)) return false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      fn_ = &fn;
      n_ = n;
      next_ = 0;
      ++job_;
    }
    wake_.notify_all();
    work(fn, n);
    // Every item is taken: the job ends when the helpers holding one are done. A helper that
    // wakes later finds no job and sleeps again.
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [this] { return active_ == 0; });
    fn_ = nullptr;
    busy_ = false;
    return true;
  }

 private:
  void work(const std::function<void(size_t)>& fn, size_t n) {
    for (size_t i; (i = next_++) < n;)
      fn(i);
  }
  void serve() {
    uint64_t seen = 0;
    for (;;) {
      const std::function<void(size_t)>* fn;
      size_t n;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [&] { return quitting_ || job_ != seen; });
        if (quitting_) return;
        seen = job_;
        if (!fn_) continue;
        fn = fn_;
        n = n_;
        ++active_;
      }
      work(*fn, n);
      std::lock_guard<std::mutex> lock(mutex_);
      if (--active_ == 0) done_.notify_one();
    }
  }

  std::vector<std::thread> threads_;
  std::atomic<bool> busy_{false};  // a job is under way (a job inside a job finds it so)
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(size_t)>* fn_ = nullptr;
  size_t n_ = 0;
  std::atomic<size_t> next_{0};
  size_t active_ = 0;  // helpers inside the job
  uint64_t job_ = 0;
  bool quitting_ = false;
};
}  // namespace

void Workers::parallel(size_t n, const std::function<void(size_t)>& fn) {
  if (n == 0) return;
  if (n == 1) {
    fn(0);
    return;
  }
  static Pool pool;
  if (pool.run(n, fn)) return;
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next++) < n;)
      fn(i);
  };
  size_t threads = std::min(threadCount(), n);
  std::vector<std::thread> helpers;
  for (size_t t = 1; t < threads; ++t)
    helpers.emplace_back(work);
  work();
  for (auto& t : helpers)
    t.join();
}

Workers::Task::Task(std::function<void()> fn) : thread_(std::move(fn)) {}

struct Workers::Serial::State {
  std::mutex m;
  std::condition_variable changed;
  std::deque<std::function<void()>> jobs;
  bool running = false;  // a job is under way, off the queue
  bool stopping = false;
  std::thread thread;  // started by the first job

  void loop() {
    std::unique_lock lock(m);
    while (true) {
      changed.wait(lock, [&] { return stopping || !jobs.empty(); });
      if (jobs.empty()) return;  // stopping, and nothing left
      auto job = std::move(jobs.front());
      jobs.pop_front();
      running = true;
      lock.unlock();
      job();
      lock.lock();
      running = false;
      changed.notify_all();
    }
  }
};

Workers::Serial::Serial() : state_(std::make_unique<State>()) {}

Workers::Serial::~Serial() {
  {
    std::lock_guard lock(state_->m);
    state_->stopping = true;
  }
  state_->changed.notify_all();
  if (state_->thread.joinable()) state_->thread.join();
}

void Workers::Serial::post(std::function<void()> job) {
  std::lock_guard lock(state_->m);
  state_->jobs.push_back(std::move(job));
  if (!state_->thread.joinable()) state_->thread = std::thread([s = state_.get()] { s->loop(); });
  state_->changed.notify_all();
}

void Workers::Serial::drain() {
  std::unique_lock lock(state_->m);
  state_->changed.wait(lock, [&] { return state_->jobs.empty() && !state_->running; });
}

}  // namespace engine
