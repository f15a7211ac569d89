/*
 * Passes a component's requests on to the World and its scheduler, and keeps its hub subscriptions
 * in step with whether it runs. setEnabled flips the flag and reports it; running_ changes in
 * runEnable and runDisable. The default per-frame hooks mark their own pass as left out.
 */
#include "engine/core/Component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <set>
#include <string>
#include <typeinfo>

#include "engine/base/ProcessState.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/hub/StateHub.hpp"
#include "engine/services/DevLog.hpp"

namespace engine {

Transform& Component::transform() const {
  return owner_->transform();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World::get().enabledChanged(*this);
}

std::string Component::typeName() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // The demangler allocates its result with malloc, hence the free below; on failure the mangled
  // name is used.
  char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && plain ? plain : mangled;
  std::free(plain);
  // "engine::Light" has its last "::" at 6, so 8 characters go and "Light" stays.
  if (auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  return name;
}

void Component::reportUnwired(std::string_view fieldName) const {
  struct Reported {
    std::set<std::string, std::less<>> fields;
  };
  std::string what = typeName() + "." + std::string(fieldName);
  // The key is class and field, so a second object with the same gap logs nothing.
  if (!processWide<Reported>().fields.insert(what).second) return;
  DevLog::error(what + " is not set in the scene on '" + gameObject().path() + "'; that step is skipped");
}

void Component::update() {
  leaveOut(kUpdatePass);
}
void Component::fixedUpdate() {
  leaveOut(kFixedPass);
}
void Component::onGUI() {
  leaveOut(kGuiPass);
}

void Component::leaveOut(Pass pass) {
  // One bit per pass: kUpdatePass is 1, so it sets 2.
  leftOut_ |= uint8_t(1u << pass);
  World::get().passesChanged();
}

void Component::runEnable() {
  running_ = true;
  // One that has started is in the passes already and has nothing left to start.
  if (!started_) World::get().componentRuns();
  for (auto& [hub, cb] : listens_)
    hub->subscribe(cb);
  onEnable();
}

void Component::runDisable() {
  // Cleared before the hook: inside onDisable, isActiveAndEnabled() is already false while the
  // hubs are still subscribed.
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
