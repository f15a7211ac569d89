#include "engine/core/Component.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/hub/StateHub.hpp"

namespace engine {

Transform& Component::transform() const {
  return owner_->transform();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World::get().enabledChanged(*this);
}

void Component::runEnable() {
  running_ = true;
  for (auto& [hub, cb] : listens_)
    hub->subscribe(cb);
  onEnable();
}

void Component::runDisable() {
  running_ = false;
  onDisable();
  for (auto& [hub, cb] : listens_)
    hub->unsubscribe(cb);
}

RoutineHandle Component::startRoutine(Routine routine) {
  return World::get().scheduler().start(this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
  World::get().scheduler().stop(handle);
}
void Component::stopAllRoutines() {
  World::get().scheduler().stopOwnedBy(this);
}

RoutineHandle Component::invokeRepeating(std::function<void()> fn, double delay, double interval) {
  return World::get().scheduler().startTimer(this, std::move(fn), delay, interval, true);
}

RoutineHandle Component::invoke(std::function<void()> fn, double delay) {
  return World::get().scheduler().startTimer(this, std::move(fn), delay, 0, false);
}

}  // namespace engine
