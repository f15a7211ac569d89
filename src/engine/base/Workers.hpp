#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>

namespace engine {

// Work off the frame: on worker threads where the platform has them; in the browser, which
// gives the game one thread, the same work runs inline, in order, with the same results.
class Workers {
 public:
  // fn(i) for every i in [0, n), on up to eight threads; returns when all are done.
  static void parallel(size_t n, const std::function<void(size_t)>& fn);

  // fn beside the caller until join(), which the destructor does too. Without threads, fn runs
  // inside the constructor.
  class Task {
   public:
    explicit Task(std::function<void()> fn);
    ~Task() { join(); }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    void join() {
      if (thread_.joinable()) thread_.join();
    }

   private:
    std::thread thread_;
  };

  // Jobs run one after another, in the order posted, on one thread of their own, so that a slow
  // one (a sync to the disk) never holds up the caller. Without threads each job runs inside
  // post(). drain() returns once every job posted before it has run; the destructor drains too.
  class Serial {
   public:
    Serial();
    ~Serial();
    Serial(const Serial&) = delete;
    Serial& operator=(const Serial&) = delete;
    void post(std::function<void()> job);
    void drain();

   private:
    struct State;
    std::unique_ptr<State> state_;
  };
};

}  // namespace engine
