/*
 * Builds, wakes, runs and frees the game's objects, one frame at a time. Calls that add or enable
 * something reach wake at once, or when the outermost Batch closes, while destroys and scene loads
 * are queued and carried out by endFrame. wake records new components in pendingStart_, runStarts
 * starts those that run, and forEachRunning then calls only components that are both running and
 * started. Structure changes set dirty flags, and the component lists are rebuilt when next asked
 * for. Hooks can change the hierarchy while it is being walked, so the walks use Refs, indices or
 * lists taken beforehand.
 */
#include "engine/core/World.hpp"

#include <algorithm>

#include "engine/services/DevLog.hpp"

namespace engine {

namespace {
std::unique_ptr<World>& worldSlot() {
  static std::unique_ptr<World> w;
  return w;
}
}  // namespace

World& World::get() {
  auto& w = worldSlot();
  if (!w) w = std::make_unique<World>();
  return *w;
}

void World::resetForTests() {
  auto& w = worldSlot();
  if (!w) return;
  bool fixed = w->clock_.fixed();
  // The builders are taken out before the old World goes and handed to the new one. shutdown runs
  // while the slot is still filled, so hooks that call get() reach the World that is ending.
  auto builders = std::move(w->builders_);
  w->shutdown();
  w.reset();
  get().builders_ = std::move(builders);
  get().clock_.setFixed(fixed);
}

World::World() : scene_(std::make_unique<Scene>("")) {
  Clock::setRunning(&clock_);
}

World::~World() {
  // Another World may have made its own clock the running one since; only this World's clock is
  // withdrawn.
  if (&Clock::running() == &clock_) Clock::setRunning(nullptr);
  if (animations_) animations_->clear();
  scheduler_.clear();
}

// ---- scenes -------------------------------------------------------------------------------

void World::registerScene(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

void World::addToEveryScene(std::string name, SceneBuilder extra) {
  // A replaced entry keeps its place, so the order in which the extras run does not shift.
  for (auto& [n, e] : everyScene_)
    if (n == name) {
      e = std::move(extra);
      return;
    }
  everyScene_.emplace_back(std::move(name), std::move(extra));
}

bool World::hasScene(std::string_view name) const {
  return builders_.find(name) != builders_.end();
}

void World::loadScene(std::string_view name) {
  if (!hasScene(name)) {
    DevLog::error("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
    return;
  }
  // Only the name is kept, so of two loads asked for in one frame the later wins: "A" then "B"
  // loads just "B".
  pendingLoad_ = std::string(name);
}

void World::performLoad(const std::string& name) {
  destroyAll(*scene_);
  // Hooks of the old scene may have asked for more destroys; these are carried out before its
  // Scene is replaced.
  flushDestroys();
  scene_ = std::make_unique<Scene>(name);
  ++sceneLoads_;
  structureChanged();
  // Not checked against end(): the name comes from pendingLoad_, which loadScene sets only for a
  // registered scene.
  auto it = builders_.find(name);
  Batch batch(*this);
  it->second(*scene_);
  for (auto& [extraName, extra] : everyScene_)
    extra(*scene_);
  // The batch wakes the whole scene, depth first, when it closes.
}

void World::destroyAll(Scene& scene) {
  std::vector<Ref<GameObject>> roots;
  // The roots are copied as Refs because detach and the hooks can change scene.roots_, and a hook
  // may end a root that is still to come.
  for (auto& r : scene.roots_)
    roots.emplace_back(r.get());
  // With the flag set, a hook that calls destroy on one of these roots does nothing, so the root
  // is not queued a second time.
  for (auto& r : roots)
    if (r) r->destroyRequested_ = true;
  // Every object is told it is disabled before any is told it is destroyed.
  for (auto& r : roots)
    if (r) sleep(*r, true);
  for (auto& r : roots)
    if (r) callDestroyHooks(*r);
  for (auto& r : roots) {
    if (!r) continue;
    GameObject* g = r.get();
    g->endLifeRecursive();
    auto owned = g->detach();
  }
  structureChanged();
}

// ---- objects ------------------------------------------------------------------------------

GameObject* World::createObject(std::string name, GameObject* parent) {
  // A child joins the scene its parent's root is in, so one made under a persistent object is
  // persistent too.
  Scene& s = parent ? *parent->rootScene() : *scene_;
  return s.create(std::move(name), parent);
}

GameObject* World::instantiate(const Template& tpl, GameObject* parent) {
  GameObject* g = createObject(tpl.name, parent);
  // Inside another batch this one wakes nothing when it closes; the outermost does, and it reaches
  // objects outside its own root through heldWake_.
  Batch batch(*this, g);
  if (tpl.build) tpl.build(*g);
  return g;
}

void World::destroy(GameObject* object) {
  if (!object || object->destroyRequested_ || !object->isAlive()) return;
  // The flag keeps a second call in the same frame from queueing the object again. The object
  // itself stays in place until flushDestroys.
  object->destroyRequested_ = true;
  pendingDestroy_.emplace_back(object);
}

void World::destroy(Component* c) {
  if (!c || c->destroyRequested_ || !c->isAlive()) return;
  c->destroyRequested_ = true;
  pendingComponentDestroy_.emplace_back(c);
}

void World::dontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Scenes own roots, so the whole tree moves, not just the object passed in.
  while (object->parent_)
    object = object->parent_;
  if (object->scene_ == &persistent_) return;
  auto owned = object->detach();
  if (!owned) return;
  persistent_.adopt(std::move(owned));
  structureChanged();
}

std::vector<GameObject*> World::roots() {
  std::vector<GameObject*> out;
  for (auto& r : persistent_.roots_)
    out.push_back(r.get());
  for (auto& r : scene_->roots_)
    out.push_back(r.get());
  return out;
}

namespace {
GameObject* findTagged(GameObject& g, std::string_view tag) {
  // Turning back here leaves out everything below an inactive object, so checking each object's
  // own flag is enough on the way down.
  if (!g.activeSelf() || g.destroyRequested()) return nullptr;
  if (g.tag == tag) return &g;
  for (auto& c : g.children())
    if (auto* f = findTagged(*c, tag)) return f;
  return nullptr;
}
}  // namespace

GameObject* World::findWithTag(std::string_view tag) {
  for (GameObject* r : roots())
    if (auto* f = findTagged(*r, tag)) return f;
  return nullptr;
}

GameObject* World::find(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // Empty parts are dropped: "a//b" gives "a" at 0, nothing at 2 and "b" at 3, the same as "a/b".
  // A path of slashes alone finds nothing.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  if (parts.empty()) return nullptr;
  for (GameObject* r : roots()) {
    // Several roots may share a name; when the rest of the path fails under one, the next is
    // tried.
    if (r->name != parts[0] || r->destroyRequested_) continue;
    GameObject* g = r;
    for (size_t i = 1; g && i < parts.size(); ++i)
      g = g->child(parts[i]);
    if (g) return g;
  }
  return nullptr;
}

// ---- lifecycle ----------------------------------------------------------------------------

World::Batch::Batch(World& w, GameObject* root) : world_(w), root_(root) {
  ++world_.batchDepth_;
}

World::Batch::~Batch() {
  if (--world_.batchDepth_ > 0) return;
  if (root_) {
    world_.wake(*root_);
  } else {
    std::vector<Ref<GameObject>> roots;
    for (auto& r : world_.scene_->roots_)
      roots.emplace_back(r.get());
    for (auto& r : roots)
      if (r) world_.wake(*r);
  }
  // Waking can run hooks that open and close batches of their own, which refill heldWake_; the
  // loop walks a list they cannot touch. Waking an object twice does no harm.
  auto held = std::move(world_.heldWake_);
  world_.heldWake_.clear();
  for (auto& g : held)
    if (g) world_.wake(*g);
}

void World::componentAdded(Component& c) {
  structureChanged();
  if (batchDepth_ > 0) {
    heldWake_.emplace_back(&c.gameObject());
    return;
  }
  // Outside a batch awake runs before this call returns, so fields the caller sets afterwards come
  // too late for it.
  wake(c.gameObject());
}

void World::activeChanged(GameObject& object) {
  Screen::requestRedraw();
  if (object.activeInHierarchy()) {
    if (batchDepth_ > 0)
      heldWake_.emplace_back(&object);
    else
      wake(object);
  } else {
    // Never held back by a batch. An object switched on under an inactive parent comes here too
    // and stays asleep.
    sleep(object, true);
  }
}

void World::enabledChanged(Component& c) {
  Screen::requestRedraw();
  // A component not yet awake needs nothing now: its first wake reads enabled_ as it stands then.
  if (!c.awoken_ || c.destroyRequested_) return;
  if (c.enabled_) {
    if (batchDepth_ > 0)
      heldWake_.emplace_back(&c.gameObject());
    else
      wake(c.gameObject());
  } else if (c.running_) {
    c.runDisable();
  }
}

// Awake, then onEnable, component by component, object by object depth first. Safe to repeat.
void World::wake(GameObject& object) {
  Ref<GameObject> self(&object);
  if (!object.activeInHierarchy()) return;
  for (size_t i = 0; self && i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    Ref<Component> cref(c);
    if (c->destroyRequested_) continue;
    if (!c->awoken_) {
      // Set before awake is called: if awake adds a component to the same object, wake runs again
      // from inside it and must not call this awake twice.
      c->awoken_ = true;
      pendingStart_.push_back(cref);
      c->awake();
    }
    // awake may have ended the component or the object, or switched the object off. Components not
    // reached keep their flags, and a later wake picks them up.
    if (!cref || !self || !object.activeInHierarchy()) return;
    if (c->enabled_ && !c->running_) c->runEnable();
  }
  for (size_t i = 0; self && i < object.children_.size(); ++i) {
    if (!object.activeInHierarchy()) return;
    wake(*object.children_[i]);
  }
}

void World::sleep(GameObject& object, bool stopRoutines) {
  Ref<GameObject> self(&object);
  for (size_t i = 0; self && i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c->running_) c->runDisable();
    if (stopRoutines && self) scheduler_.stopOwnedBy(c);
  }
  for (size_t i = 0; self && i < object.children_.size(); ++i) {
    GameObject& child = *object.children_[i];
    // An inactive child was put to sleep when it was switched off, so it is passed over, unless
    // the object is being destroyed: then its components' routines are stopped as well.
    if (child.activeSelf_ || object.destroyRequested_) sleep(child, stopRoutines);
  }
}

void World::callDestroyHooks(GameObject& object) {
  Ref<GameObject> self(&object);
  for (size_t i = 0; self && i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    // A component that never awoke gets no onDestroy, so the two calls pair up.
    if (c->awoken_) c->onDestroy();
  }
  for (size_t i = 0; self && i < object.children_.size(); ++i)
    callDestroyHooks(*object.children_[i]);
}

void World::destroyNow(GameObject& object) {
  Ref<GameObject> self(&object);
  sleep(object, true);
  if (self) callDestroyHooks(object);
  if (!self) return;
  object.endLifeRecursive();
  auto owned = object.detach();
  structureChanged();
}

void World::destroyComponentNow(Component& c) {
  Ref<Component> self(&c);
  if (c.running_) c.runDisable();
  if (self && c.awoken_) c.onDestroy();
  if (!self) return;
  scheduler_.stopOwnedBy(&c);
  c.endLife();
  auto& list = c.owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it != list.end()) {
    // Moved out before the erase, so the component is freed once the list is whole again and not
    // in the middle of closing the gap.
    auto owned = std::move(*it);
    list.erase(it);
  }
  structureChanged();
}

void World::flushDestroys() {
  // Repeats until both queues are empty, since onDestroy may ask for more destroys. Each queue is
  // moved out before its walk because those requests append to it.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    auto components = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (auto& c : components)
      if (c) destroyComponentNow(*c);
    auto objects = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto& g : objects)
      if (g) destroyNow(*g);
  }
}

// ---- the frame ----------------------------------------------------------------------------

const std::shared_ptr<const std::vector<Component*>>& World::components() {
  if (flatDirty_) {
    // A new list, never the one a pass may still be walking.
    auto list = std::make_shared<std::vector<Component*>>();
    list->reserve(flat_->size());
    // A lambda cannot name itself, so add is passed to itself in order to recurse.
    auto add = [&list](auto&& self, GameObject& g) -> void {
      for (auto& c : g.components_)
        list->push_back(c.get());
      for (auto& ch : g.children_)
        self(self, *ch);
    };
    for (auto& r : persistent_.roots_)
      add(add, *r);
    for (auto& r : scene_->roots_)
      add(add, *r);
    flat_ = std::move(list);
    flatDirty_ = false;
  }
  return flat_;
}

const World::ComponentList& World::passList(Component::Pass pass) {
  const ComponentList& all = components();
  if (passesDirty_) {
    passesDirty_ = false;
    std::shared_ptr<std::vector<Component*>> lists[3];
    for (auto& l : lists) {
      l = std::make_shared<std::vector<Component*>>();
      l->reserve(all->size());
    }
    for (Component* c : *all) {
      // A started component stays listed while disabled, so switching it off and on needs no
      // rebuild; forEachRunning skips it meanwhile.
      if (!c->running_ && !c->started_) continue;
      for (int i = 0; i < 3; ++i)
        if (!(c->leftOut_ & (1u << i))) lists[i]->push_back(c);
    }
    for (int i = 0; i < 3; ++i)
      passes_[i] = std::move(lists[i]);
  }
  return passes_[pass];
}

template <class Fn>
void World::forEachRunning(Component::Pass pass, Fn&& fn) {
  // Objects are freed only at the end of the frame, so the pointers stay valid here; the pass
  // keeps the list it began with alive even if the structure changes under it.
  ComponentList list = passList(pass);
  for (Component* c : *list)
    if (c->running_ && c->started_) fn(*c);
}

void World::runStarts() {
  if (!startsDue_) return;
  // Cleared before the loop, so a component that begins to run during a start sets it again and is
  // looked at next frame if the loop has already passed it.
  startsDue_ = false;
  // By index, because start may add components; those appended are reached in this same loop.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i].get();
    if (!c || c->started_) continue;
    if (!c->running_) continue;  // starts once it is first enabled and active
    c->started_ = true;
    c->start();
  }
  std::erase_if(pendingStart_, [](const Ref<Component>& r) {
    Component* c = r.get();
    return !c || c->started_;
  });
}

void World::frame() {
  clock_.tick();
  // Reports posted since the last frame; what they post in turn waits for the next one.
  auto posted = std::move(posted_);
  posted_.clear();
  for (auto& fn : posted)
    fn();
  if (inputStep) inputStep();
  // Fixed steps: as many as the frame's time allows.
  fixedAccumulator_ += clock_.deltaTime();
  // What is left over carries to the next frame: with a step of 0.02 s, a frame of 0.05 s runs two
  // and keeps 0.01. The small tolerance stops rounding from putting off a step that is due.
  while (fixedAccumulator_ + 1e-9 >= Clock::kFixedStep) {
    fixedAccumulator_ -= Clock::kFixedStep;
    forEachRunning(Component::kFixedPass, [](Component& c) { c.fixedUpdate(); });
    if (physicsStep) physicsStep();
  }
  // Before the updates, so a component's start comes ahead of its first update, in the same frame.
  runStarts();
  forEachRunning(Component::kUpdatePass, [](Component& c) { c.update(); });
  scheduler_.step();
  if (animations_) animations_->update(clock_.deltaTime());
  forEachRunning(Component::kGuiPass, [](Component& c) { c.onGUI(); });
  if (renderStep) renderStep();
  endFrame();
}

void World::shutdown() {
  flushDestroys();
  destroyAll(*scene_);
  destroyAll(persistent_);
  // Takes the destroys that hooks asked for during the two passes above.
  flushDestroys();
  if (animations_) animations_->clear();
  scheduler_.clear();
}

void World::endFrame() {
  flushDestroys();
  if (pendingLoad_) {
    std::string name = std::move(*pendingLoad_);
    // Cleared before the load, so a loadScene called by a builder or an awake is kept for the next
    // endFrame.
    pendingLoad_.reset();
    performLoad(name);
  }
}

}  // namespace engine
