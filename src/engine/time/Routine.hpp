/*
 * Lets a function pause over several frames and be carried on by a scheduler. Calling a coroutine
 * gives a Routine that owns its suspended frame; Scheduler::start takes the frame over through
 * release and destroys it when the routine ends. The awaitables leave their condition in the
 * promise, where step reads it. Timers use the same entries, with a plain function in place of a
 * coroutine.
 */
#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Coroutine.hpp"

namespace engine {

class Object;

// Ids start at 1 and are not reused, so a default handle matches no entry and an old one just
// finds nothing.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// A stepwise routine: a coroutine that pauses on co_await wait(seconds), nextFrame() or
// waitUntil(predicate). Start it with Component::startRoutine.
class Routine {
 public:
  struct promise_type {
    enum class Wait { Start, Frame, Time, Until };
    Wait wait = Wait::Start;
    double resumeAt = 0;
    int64_t resumeFrame = 0;
    std::function<bool()> until;

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    // No code of the body runs until Scheduler::start resumes it, when its entry already exists.
    coro::suspend_always initial_suspend() noexcept { return {}; }
    // Staying suspended at the end keeps the frame alive, so the scheduler can still ask done()
    // before destroying it.
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> predicate;
  // A predicate that is already true skips the pause, and the routine goes on in the same frame.
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes on the first frame whose time is at or after now + seconds.
inline WaitSeconds wait(double seconds) {
  return {seconds};
}
inline NextFrame nextFrame() {
  return {};
}
inline WaitUntil waitUntil(std::function<bool()> predicate) {
  return {std::move(predicate)};
}

// Runs routines and timed repeats, each owned by a component.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  ~Scheduler();

  RoutineHandle start(const Object* owner, Routine routine);
  RoutineHandle startTimer(const Object* owner, std::function<void()> fn, double delay, double interval,
                           bool repeat);
  void stop(RoutineHandle handle);
  void stopOwnedBy(const Object* owner);
  bool isRunning(RoutineHandle handle) const;
  // Resumes every routine whose wait is over and fires due timers.
  void step();
  void clear();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    uint64_t id = 0;
    const Object* owner = nullptr;  // the routine ends with it
    std::weak_ptr<const bool> ownerLife;
    Routine::Handle coroutine;
    std::function<void()> fn;
    double nextAt = 0;
    double interval = 0;
    bool repeat = false;
    // Set while the coroutine is on the call stack, when it may be neither destroyed nor erased.
    bool busy = false;
    bool stopped = false;
    int64_t lastFrame = -1;
  };
  Entry* add(const Object* owner);
  void resume(Entry& e);
  static void finish(Entry& e);
  void compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
  // Above zero while step runs, which holds compact back.
  int depth_ = 0;
};

}  // namespace engine
