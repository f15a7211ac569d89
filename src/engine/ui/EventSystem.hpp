#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.hpp"

namespace engine {

class GameObject;
class Button;
class InputField;

// Taps and typing for the interface. Screen pixels, origin bottom left.
class EventSystem {
 public:
  // The element a tap at p would reach (front-most under it), or null.
  static GameObject* hit(Vec2 p);
  // A pointer went down / up at p: a tap is a down and an up on the same button.
  static void pointerDown(Vec2 p);
  static void pointerUp(Vec2 p);
  static void textInput(std::string_view typed);
  enum class Key { Backspace, Left, Right, Home, End, Return };
  static void key(Key k);
  static InputField* focused();
  static void setFocused(InputField* field);
  // Why a tap on this object would do nothing ("" when it would press it).
  static std::string whyNotPressable(GameObject& object);
  static void reset();
};

}  // namespace engine
