#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;

// A recipe for copies of a scene object: it fills a fresh object with its components and
// children. World::instantiate runs it and then wakes the copy.
struct Template {
  std::string name;
  std::function<void(GameObject&)> build;
};

}  // namespace engine
