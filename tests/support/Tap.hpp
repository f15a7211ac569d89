#pragma once
#include "engine/core/GameObject.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"

namespace testing_support {

// A finger down and up at a screen point, as a tap: every test taps through here.
inline void tapAt(engine::Vec2 p) {
  engine::EventSystem::pointerDown(p);
  engine::EventSystem::pointerUp(p);
}

// A tap on the middle of an element.
inline void tapOn(const engine::GameObject& g) {
  tapAt(g.getComponent<engine::RectTransform>()->screenRect().centre());
}

}  // namespace testing_support
