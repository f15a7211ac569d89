#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Math.hpp"

namespace engine {

class GameObject;
class Button;
class InputField;

// Taps and typing for the interface. Screen pixels, origin bottom left.
class EventSystem {
 public:
  // The element a tap at p would reach (front-most under it), or null.
  // The least a control's tap area reaches each way, as a share of the screen's short side: a
  // fingertip, 44 CSS px on a 390 px wide phone.
  static constexpr float kFingertip = 0.113f;
  static GameObject* hit(Vec2 p);
  // Where a tap reaches a control (a button or a text field) now, in screen pixels: the box
  // around every element of it that takes taps, its own picture grown to a fingertip where it is
  // smaller, but never into another control's; empty (no width) when none takes taps.
  static Rect tapArea(const GameObject& control);
  // A pointer went down / up at p: a tap is a down and an up on the same button.
  static void pointerDown(Vec2 p);
  static void pointerUp(Vec2 p);
  static void textInput(std::string_view typed);
  enum class Key {
    Backspace,
    Left,
    Right,
    Home,
    End,
    Return,
    Space,
    Escape,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6
  };
  // A key: to the text field being edited, if any; else to the front-most button bound to it
  // (KeyShortcut) that a tap would press. Returns whether anything took it.
  static bool key(Key k);
  // Fingers put down and keys that pressed a button, counted from the start: what has been
  // pressed since a moment, whatever it reached.
  static uint64_t presses();
  // The element under a finger that is down, until it comes up (drawn pressed).
  static GameObject* held();
  static InputField* focused();
  static void setFocused(InputField* field);
  // Why a tap on this object would do nothing ("" when it would press it).
  static std::string whyNotPressable(GameObject& object);
  static void reset();
};

}  // namespace engine
