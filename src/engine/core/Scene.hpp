#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// The root objects of one loaded scene (or of the objects that persist across loads).
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();

  const std::string& name() const { return name_; }
  // Makes a new object: a root of this scene, or a child of parent.
  GameObject* create(std::string name, GameObject* parent = nullptr);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class GameObject;
  friend class World;

  void adopt(std::unique_ptr<GameObject> root);
  std::unique_ptr<GameObject> release(GameObject* root);

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
