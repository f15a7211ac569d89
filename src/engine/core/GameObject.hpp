#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Object.hpp"
#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);
  bool destroyRequested() const { return destroyRequested_; }

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  GameObject* child(std::string_view childName) const;
  // Moves this object under newParent (nullptr: a root of its scene) as the last child.
  void setParent(GameObject* newParent, bool worldPositionStays = true);
  // Makes this object the last of its siblings: drawn last, hit first.
  void setAsLastSibling();
  int siblingIndex() const;
  std::string path() const;
  Scene* rootScene() const;
  bool persistent() const;

  template <class T, class... Args>
  T* addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_) {
      if (c->destroyRequested_) continue;
      // Nothing derives from a final class, so its type alone says, without a cast's walk.
      if constexpr (std::is_final_v<T>) {
        const Component& held = *c;  // a plain name: typeid of a call would warn on clang
        if (typeid(held) == typeid(T)) return static_cast<T*>(c.get());
      } else if (auto* t = dynamic_cast<T*>(c.get())) {
        return t;
      }
    }
    return nullptr;
  }
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto& c : children_)
      if (auto* t = c->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Scene;

  void attach(std::unique_ptr<Component> component);
  std::unique_ptr<GameObject> detach();
  void endLifeRecursive();

  Transform transform_;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // the container of the root: the loaded scene or the persistent one
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
