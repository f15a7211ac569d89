/*
 * Drives coroutines and timers from one list, stepped once a frame. A co_await records in the
 * promise what the routine waits for; step compares that with the running clock and resumes the
 * routine when it is over. Stopping an entry marks it, and compact erases it only outside a step,
 * so the indices and references the loop uses stay valid.
 */
#include "engine/time/Routine.hpp"

#include <algorithm>

#include "engine/base/Object.hpp"
#include "engine/time/Clock.hpp"

namespace engine {

namespace {
constexpr double kEpsilon = 1e-9;
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = Routine::promise_type::Wait::Time;
  p.resumeAt = Time::time() + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
  auto& p = h.promise();
  p.wait = Routine::promise_type::Wait::Frame;
  p.resumeFrame = Time::frameCount() + 1;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.wait = Routine::promise_type::Wait::Until;
  p.until = predicate;
}

Scheduler::~Scheduler() {
  clear();
}

Scheduler::Entry* Scheduler::add(const Object* owner) {
  auto e = std::make_unique<Entry>();
  e->id = nextId_++;
  e->owner = owner;
  if (owner) e->ownerLife = owner->lifeToken();
  entries_.push_back(std::move(e));
  return entries_.back().get();
}

RoutineHandle Scheduler::start(const Object* owner, Routine routine) {
  Entry* e = add(owner);
  e->coroutine = routine.release();
  // Copied first: if the routine ends in its first step, compact frees the entry.
  uint64_t id = e->id;
  resume(*e);  // the first step runs inside the start call
  compact();
  return {id};
}

RoutineHandle Scheduler::startTimer(const Object* owner, std::function<void()> fn, double delay,
                                    double interval, bool repeat) {
  Entry* e = add(owner);
  e->fn = std::move(fn);
  e->nextAt = Time::time() + std::max(0.0, delay);
  e->interval = interval;
  e->repeat = repeat;
  return {e->id};
}

void Scheduler::finish(Entry& e) {
  e.stopped = true;
  // A routine that stops itself is still running, so its frame cannot be destroyed here; resume
  // calls finish again once it has suspended.
  if (e.coroutine && !e.busy) {
    e.coroutine.destroy();
    e.coroutine = nullptr;
  }
}

void Scheduler::stop(RoutineHandle handle) {
  for (auto& e : entries_)
    if (e->id == handle.id) finish(*e);
  compact();
}

void Scheduler::stopOwnedBy(const Object* owner) {
  for (auto& e : entries_)
    if (e->owner == owner) finish(*e);
  compact();
}

bool Scheduler::isRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](auto& e) { return e->id == handle.id && !e->stopped; });
}

void Scheduler::resume(Entry& e) {
  e.busy = true;
  // Keeps step from resuming it a second time in this frame, even after a wait of zero seconds.
  e.lastFrame = Time::frameCount();
  e.coroutine.resume();
  e.busy = false;
  if (e.coroutine.done() || e.stopped) finish(e);
}

void Scheduler::step() {
  ++depth_;
  const double now = Time::time();
  const int64_t frame = Time::frameCount();
  // Entries started during this pass wait for the next frame: iterate the ones present now.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped) continue;
    // The token is asked, not the owner, whose pointer may already dangle.
    if (e.owner && e.ownerLife.expired()) {
      finish(e);
      continue;
    }
    if (e.lastFrame == frame) continue;
    if (e.coroutine) {
      auto& p = e.coroutine.promise();
      bool ready = false;
      switch (p.wait) {
        case Routine::promise_type::Wait::Start:
          ready = true;
          break;
        case Routine::promise_type::Wait::Frame:
          ready = frame >= p.resumeFrame;
          break;
        case Routine::promise_type::Wait::Time:
          ready = now + kEpsilon >= p.resumeAt;
          break;
        case Routine::promise_type::Wait::Until:
          ready = p.until && p.until();
          break;
      }
      if (ready) resume(e);
    } else if (now + kEpsilon >= e.nextAt) {
      e.lastFrame = frame;
      if (e.repeat) {
        // Counted from the due time, not from now: due at 1.0 with interval 0.5 but run at 1.1, it
        // is next due at 1.5. An interval of zero fires once each frame.
        e.nextAt += e.interval > 0 ? e.interval : 0;
      } else {
        e.stopped = true;
      }
      auto fn = e.fn;  // the call may stop or add timers
      fn();
    }
  }
  --depth_;
  compact();
}

void Scheduler::compact() {
  // A callback inside step may stop or start entries; erasing then would shift the loop's indices
  // and free the entry in use.
  if (depth_ > 0) return;
  std::erase_if(entries_, [](auto& e) { return e->stopped && !e->busy; });
}

void Scheduler::clear() {
  for (auto& e : entries_) {
    if (e->coroutine && !e->busy) e->coroutine.destroy();
    e->coroutine = nullptr;
  }
  entries_.clear();
}

}  // namespace engine
