#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/EventSystem.hpp"

namespace engine {

// Binds keys to the button on its object: a bound key presses it when a tap on it would (it is
// shown, interactable and not covered), the front-most one when several are bound to one key.
class KeyShortcut : public Component {
 public:
  explicit KeyShortcut(std::vector<EventSystem::Key> keys) : keys_(std::move(keys)) {}
  bool takes(EventSystem::Key k) const {
    for (auto key : keys_)
      if (key == k) return true;
    return false;
  }

 private:
  std::vector<EventSystem::Key> keys_;
};

}  // namespace engine
