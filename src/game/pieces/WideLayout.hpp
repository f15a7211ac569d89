#pragma once
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

// Moves interface elements between the places the builder gave them and others for a screen
// wider than tall, chosen by the screen's shape at every interface pass: one scene, two
// arrangements.
class WideLayout : public engine::Component {
 public:
  // On a wide screen the element stands at this anchored position instead.
  void place(engine::GameObject* element, engine::Vec2 wideAt);
  // Whether the screen is wider than tall.
  static bool wideScreen();

 protected:
  void onGUI() override;

 private:
  struct Place {
    engine::Ref<engine::GameObject> element;
    engine::Vec2 tall, wide;
  };
  std::vector<Place> places_;
  bool wide_ = false;
};

}  // namespace game
