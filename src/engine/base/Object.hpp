#pragma once
#include <memory>

namespace engine {

// Base of everything a Ref can point at: a liveness token that dies with the object.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  const std::shared_ptr<const bool>& lifeToken() const { return life_; }
  bool isAlive() const { return life_ != nullptr; }

 protected:
  friend class GameObject;
  friend class World;
  void endLife() { life_.reset(); }

 private:
  std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

}  // namespace engine
