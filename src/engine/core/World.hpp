#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Screen.hpp"
#include "engine/base/Template.hpp"
#include "engine/core/FrameSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/Routine.hpp"

namespace engine {

using SceneBuilder = std::function<void(Scene&)>;

// The process-wide runtime: the loaded scene, the persistent objects, the clock, routines and
// tweens, and the frame that drives them. One frame runs, in order: posted reports, input, fixed
// steps, starts, updates, routines, tweens, the interface pass, render, then deferred destroys and
// scene loads.
class World {
 public:
  static World& get();
  // Ends every object as shutdown does and starts a new World with the same scenes (tests).
  static void resetForTests();

  World();
  ~World();

  Clock& clock() { return clock_; }
  Scheduler& scheduler() { return scheduler_; }
  // The animations (the tween module's), run after the routines; none until that module asks.
  FrameSystem* animations() { return animations_.get(); }
  void setAnimations(std::unique_ptr<FrameSystem> animations) { animations_ = std::move(animations); }

  // Scenes.
  void registerScene(std::string name, SceneBuilder builder);
  // Runs extra after every scene's own builder, for pieces every scene has (such as a notice);
  // adding under a name already used replaces that one.
  void addToEveryScene(std::string name, SceneBuilder extra);
  bool hasScene(std::string_view name) const;
  // Asks for a load at the end of this frame; an unknown name is logged and changes nothing.
  void loadScene(std::string_view name);
  bool loadPending() const { return pendingLoad_.has_value(); }
  Scene& scene() { return *scene_; }
  // How many scenes have been loaded: a new one has new art to draw.
  uint64_t sceneLoads() const { return sceneLoads_; }
  Scene& persistentScene() { return persistent_; }

  // Objects.
  GameObject* createObject(std::string name, GameObject* parent = nullptr);
  GameObject* instantiate(const Template& tpl, GameObject* parent = nullptr);
  void destroy(GameObject* object);
  void destroy(Component* component);
  void dontDestroyOnLoad(GameObject* object);
  // The first active object with the tag, persistent objects first.
  GameObject* findWithTag(std::string_view tag);
  // An object by its path of names from its root ("Canvas/SpinButton"), active or not.
  GameObject* find(std::string_view path);
  // Roots in frame order: persistent objects, then the loaded scene's.
  std::vector<GameObject*> roots();

  // One frame. The app sets the hooks for the steps that belong to it.
  void frame();
  // The game ends normally: every object, persistent ones too, is disabled and destroyed.
  void shutdown();
  // Runs fn on the main thread at the next frame boundary (the start of the next frame), never
  // inside the call that posts it. For reports from outside the frame, such as the ad client's.
  void post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }
  // The frame's last step, also run by the driver between frames: destroys, then a load.
  void endFrame();
  std::function<void()> inputStep;
  std::function<void()> physicsStep;
  std::function<void()> renderStep;

  // Lifecycle bookkeeping, used by GameObject and Component.
  void componentAdded(Component& c);
  void activeChanged(GameObject& object);
  void enabledChanged(Component& c);
  // A component's class turned out not to act in a pass.
  void passesChanged() { passesDirty_ = true; }
  // A component that has never started began to run: it joins the passes, and starts.
  void componentRuns() {
    passesDirty_ = true;
    startsDue_ = true;
  }
  void structureChanged() {
    flatDirty_ = true;
    passesDirty_ = true;
    ++structureVersion_;
    Screen::requestRedraw();
  }
  // Changes whenever an object or component is added, removed, reparented or reordered, so
  // lookups along the hierarchy can be cached until it changes. Never 0.
  uint64_t structureVersion() const { return structureVersion_; }
  // Every component, depth first: persistent objects, then the scene's.
  const std::vector<Component*>& allComponents() { return *components(); }

  // While a batch is open (a scene builder or a template), waking is held back and done at the
  // end, depth first, so that fields set after addComponent are in place before awake.
  class Batch {
   public:
    explicit Batch(World& w, GameObject* root = nullptr);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    World& world_;
    Ref<GameObject> root_;
  };

 private:
  void wake(GameObject& object);
  void sleep(GameObject& object, bool stopRoutines);
  void callDestroyHooks(GameObject& object);
  void destroyNow(GameObject& object);
  void destroyComponentNow(Component& c);
  void flushDestroys();
  void performLoad(const std::string& name);
  void destroyAll(Scene& scene);
  void runStarts();
  const std::shared_ptr<const std::vector<Component*>>& components();
  using ComponentList = std::shared_ptr<const std::vector<Component*>>;
  const ComponentList& passList(Component::Pass pass);
  template <class Fn>
  void forEachRunning(Component::Pass pass, Fn&& fn);

  Clock clock_;
  Scheduler scheduler_;
  std::unique_ptr<FrameSystem> animations_;
  std::map<std::string, SceneBuilder, std::less<>> builders_;
  std::vector<std::pair<std::string, SceneBuilder>> everyScene_;
  std::unique_ptr<Scene> scene_;
  Scene persistent_{"persistent"};
  std::optional<std::string> pendingLoad_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> pendingComponentDestroy_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> heldWake_;
  std::vector<std::function<void()>> posted_;
  int batchDepth_ = 0;
  double fixedAccumulator_ = 0;
  bool flatDirty_ = true;
  uint64_t structureVersion_ = 1;
  uint64_t sceneLoads_ = 0;
  // Every component in frame order, rebuilt after a structure change. A pass holds the list it
  // began with, so components added during the pass wait for the next one.
  std::shared_ptr<const std::vector<Component*>> flat_ = std::make_shared<std::vector<Component*>>();
  // The same, for the fixed, update and interface passes: only the components that run or have
  // started (one never started is not called before it runs), without those whose class does
  // not act in that pass. Rebuilt when one never started begins to run, after a structure
  // change, and when one is found idle; a pass still checks that each runs and has started.
  bool passesDirty_ = true;
  // Set when a component begins to run: until then no waiting component can start, and the
  // frame need not look through those waiting (hidden panels never opened).
  bool startsDue_ = false;
  ComponentList passes_[3];
};

// Shorthands for game code.
inline GameObject* instantiate(const Template& tpl, GameObject* parent = nullptr) {
  return World::get().instantiate(tpl, parent);
}
inline void destroy(GameObject* object) {
  World::get().destroy(object);
}
inline void destroy(Component* component) {
  World::get().destroy(component);
}

struct SceneManager {
  static void load(std::string_view name) { World::get().loadScene(name); }
  static const std::string& activeSceneName() { return World::get().scene().name(); }
};

}  // namespace engine
