/*
 * Holds a scene's root objects and passes their ownership in and out. A new object goes to its
 * parent's children or, through adopt, to the roots; a child gets no scene_, as rootScene finds it
 * by climbing to the root.
 */
#include "engine/core/Scene.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"

namespace engine {

// Defined here because destroying the roots needs the full GameObject type.
Scene::~Scene() = default;

GameObject* Scene::create(std::string name, GameObject* parent) {
  auto owned = std::make_unique<GameObject>(std::move(name));
  GameObject* raw = owned.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    adopt(std::move(owned));
  }
  World::get().structureChanged();
  return raw;
}

void Scene::adopt(std::unique_ptr<GameObject> root) {
  root->parent_ = nullptr;
  root->scene_ = this;
  roots_.push_back(std::move(root));
}

std::unique_ptr<GameObject> Scene::release(GameObject* root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == root; });
  if (it == roots_.end()) return nullptr;
  auto owned = std::move(*it);
  roots_.erase(it);
  // Cleared because the object may next become a child.
  owned->scene_ = nullptr;
  return owned;
}

}  // namespace engine
