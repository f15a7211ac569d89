/*
 * Keeps the object tree: a parent owns its children, and a scene owns the roots. Moving an object
 * takes its owning pointer out with detach and puts it into another list. Changes to structure,
 * components or activity are reported to the World, which acts on them.
 */
#include "engine/core/GameObject.hpp"

#include <algorithm>

#include "engine/core/Scene.hpp"
#include "engine/core/World.hpp"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(*this) {}

GameObject::~GameObject() {
  // Children first, then components, both while this object is still whole.
  children_.clear();
  components_.clear();
}

bool GameObject::activeInHierarchy() const {
  // One inactive ancestor is enough to make the whole branch below it inactive.
  for (const GameObject* g = this; g; g = g->parent_)
    if (!g->activeSelf_) return false;
  return true;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  World::get().activeChanged(*this);
}

GameObject* GameObject::child(std::string_view childName) const {
  for (auto& c : children_)
    if (c->name == childName) return c.get();
  return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component& c = *component;
  // Owner set and component stored before the World hears of it, so it can already reach its
  // object.
  components_.push_back(std::move(component));
  World::get().componentAdded(c);
}

// Hands the owning pointer to the caller, who must store it or the object dies. Null when no
// parent or scene holds it.
std::unique_ptr<GameObject> GameObject::detach() {
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == this; });
    if (it == siblings.end()) return nullptr;
    auto owned = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return owned;
  }
  return scene_ ? scene_->release(this) : nullptr;
}

// Asking for the current parent only reorders. A root given nullptr is taken out and adopted
// again, which makes it the last root.
void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_ && newParent) {
    setAsLastSibling();
    return;
  }
  // The walk starts at newParent itself, so parenting an object to itself is refused too.
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a loop
  // World placement, scene and activity are read before detach, which cuts the links they are
  // worked out from.
  Vec3 pos = transform_.position();
  Quat rot = transform_.rotation();
  Scene* home = rootScene();
  bool wasActive = activeInHierarchy();
  auto owned = detach();
  if (!owned) return;
  if (newParent) {
    parent_ = newParent;
    newParent->children_.push_back(std::move(owned));
  } else if (home) {
    home->adopt(std::move(owned));
  } else {
    World::get().scene().adopt(std::move(owned));
  }
  transform_.placementChanged();
  // Only position and rotation are restored; the local scale is kept, so the world scale may
  // change with the parent.
  if (worldPositionStays) {
    transform_.setPosition(pos);
    transform_.setRotation(rot);
  }
  World::get().structureChanged();
  if (wasActive != activeInHierarchy()) World::get().activeChanged(*this);
}

Scene* GameObject::rootScene() const {
  const GameObject* g = this;
  while (g->parent_)
    g = g->parent_;
  return g->scene_;
}

int GameObject::siblingIndex() const {
  if (!parent_ && !scene_) return -1;
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return int(i);
  return -1;
}

void GameObject::setAsLastSibling() {
  if (!parent_ && !scene_) return;
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == this; });
  if (it == list.end()) return;
  // Moves one entry to the end and keeps the order of the rest: B in A, B, C, D gives A, C, D, B.
  std::rotate(it, it + 1, list.end());
  World::get().structureChanged();
}

std::string GameObject::path() const {
  return parent_ ? parent_->path() + "/" + name : name;
}

// Ends the life tokens of the whole branch without freeing anything, so Refs into it read empty
// while the objects are still in memory.
void GameObject::endLifeRecursive() {
  for (auto& c : components_)
    c->endLife();
  for (auto& c : children_)
    c->endLifeRecursive();
  endLife();
}

}  // namespace engine

namespace engine {
bool GameObject::persistent() const {
  return rootScene() == &World::get().persistentScene();
}
}  // namespace engine
