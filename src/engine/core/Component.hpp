#pragma once
#include <functional>

#include "engine/core/Object.hpp"
#include "engine/time/Routine.hpp"

namespace engine {

class GameObject;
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

 protected:
  Component() = default;

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void onGUI() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool running_ = false;
  bool started_ = false;
  bool destroyRequested_ = false;
};

}  // namespace engine
