#pragma once
#include <string>

#include "engine/base/Math.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"

namespace engine::widgets {

// Where an element sits: anchored at a point of its parent (0..1 each way), offset in canvas
// units, with a size.
struct Place {
  Vec2 anchor{0.5f, 0.5f};
  Vec2 offset{};
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};
};

GameObject* canvas(std::string name, int sortingOrder = 0);
GameObject* element(GameObject* parent, std::string name, const Place& at);
// An element filling its parent, less an inset.
GameObject* filler(GameObject* parent, std::string name, float inset = 0);
Image* image(GameObject* parent, std::string name, const Place& at, std::string sprite,
             Color c = Color::white());
Text* label(GameObject* parent, std::string name, const Place& at, std::string text, float size,
            Color c = Color::white(), HAlign h = HAlign::Center);
// A button with its picture and a "Label" child.
Button* button(GameObject* parent, std::string name, const Place& at, std::string caption,
               Color tint = Color::white(), Color textColor = Color{0.12f, 0.12f, 0.12f, 1},
               std::string sprite = "button");
// A text field with "Text" and "Placeholder" children.
InputField* inputField(GameObject* parent, std::string name, const Place& at, std::string placeholder,
                       float fontSize = 48);

}  // namespace engine::widgets
