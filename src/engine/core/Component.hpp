#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Object.hpp"
#include "engine/base/Ref.hpp"
#include "engine/hub/HubCallback.hpp"
#include "engine/time/Routine.hpp"

// A component's `NEED(field)`, the name taken from the field as written.
#define NEED(field) need(field, #field)

namespace engine {

class GameObject;
class HubList;
class Transform;
class World;

// Behaviour attached to a GameObject. The World calls the hooks in the order described in
// docs/engine.md: awake, onEnable, start, then update/fixedUpdate/onGUI every frame.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an object active in hierarchy, and told so (onEnable has run).
  bool isActiveAndEnabled() const { return running_; }

  // Starts a routine owned by this component; its first step runs inside this call.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle handle);
  void stopAllRoutines();
  // Calls fn after delay seconds, then every interval seconds, while this component's object is
  // active and alive.
  RoutineHandle invokeRepeating(std::function<void()> fn, double delay, double interval);
  // Calls fn once after delay seconds.
  RoutineHandle invoke(std::function<void()> fn, double delay);

  // The object a field set up with the scene points at, or null. A field the scene never set is a
  // wiring fault: it is logged once at error level, naming the component and the field, and the
  // caller skips its step. A field whose object has since been destroyed is empty without a word.
  // NEED(field) names the field from the code itself, so the name logged cannot disagree with it.
  template <class T>
  T* need(const Ref<T>& field, std::string_view fieldName) const {
    if (T* p = field.get()) return p;
    if (!field.wasSet()) reportUnwired(fieldName);
    return nullptr;
  }
  // The component's class name, without its namespace.
  std::string typeName() const;

  // Subscribes handler to hub just before every onEnable and unsubscribes it just after every
  // onDisable, so the subscription order is the order components are enabled in. Call it from
  // the constructor, where the hub is taken.
  template <class T>
  void listenWhileEnabled(HubList& hub, void (T::*handler)()) {
    listens_.emplace_back(&hub, HubCallback(static_cast<T*>(this), handler));
  }

 protected:
  Component() = default;

  // Once, when the object is first active in hierarchy (after the scene or template has set
  // every field). Take references here; other components may not be awake yet.
  virtual void awake() {}
  // Each time the component becomes enabled on an active object; its hub subscriptions are in
  // place. May change state, start routines and tweens.
  virtual void onEnable() {}
  // Once, before the first update; every component of a loaded scene is awake by then.
  virtual void start() {}
  // The three per-frame hooks. A class that does not override one is left out of that pass from
  // the next frame on: the default tells the World so, which saves a call per component per pass
  // (a table has hundreds of components and a few dozen that act each frame). An override should
  // not call the default.
  // Every frame while active and enabled, after input and the fixed steps.
  virtual void update();
  // Every fixed step (0.02 s of game time), before the physics step.
  virtual void fixedUpdate();
  // Every frame after the tweens: the interface pass. Keep it to presentation.
  virtual void onGUI();
  // Each time the component stops running (disabled, object deactivated or being destroyed); its
  // hub subscriptions are removed just after. Its routines stop after it.
  virtual void onDisable() {}
  // Once, at the end of the frame the object is destroyed in, after onDisable. Do not make
  // objects or start routines here.
  virtual void onDestroy() {}

 private:
  friend class GameObject;
  friend class World;

  // The only ways the World tells a component it runs or stops: they keep its hub subscriptions
  // in step with onEnable and onDisable.
  void runEnable();
  void runDisable();
  void reportUnwired(std::string_view fieldName) const;
  enum Pass : uint8_t { kFixedPass, kUpdatePass, kGuiPass };
  void leaveOut(Pass pass);

  std::vector<std::pair<HubList*, HubCallback>> listens_;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool running_ = false;
  bool started_ = false;
  bool destroyRequested_ = false;
  uint8_t leftOut_ = 0;  // a bit for each pass (1 << Pass) whose hook this class does not override
};

}  // namespace engine
