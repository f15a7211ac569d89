#pragma once
#include <functional>
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

class Renderer;
class Graphic;
class GameObject;

// The root of an interface drawn over the world in screen space. It scales with the screen from
// its reference resolution so that the whole reference area fits.
class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;
  int sortingOrder = 0;
  // Screen pixels per canvas unit for this canvas; by default the whole reference area fits the
  // screen. A scene whose interface sits on its board can follow the board instead.
  std::function<float()> customScale;

  float scale() const;
  Rect canvasArea() const;

  // The default scale and area, for the screen as it is.
  static float scaleFactor();
  static Rect area();
  // The screen in canvas units, at a scale.
  static Rect areaAt(float scale);
  // The canvas an element is drawn on, or null.
  static const Canvas* of(const GameObject& element);

 protected:
  // Hands the interface pass to the renderer, which draws it over the world.
  void awake() override;
};

// What the interface pass draws, front-most last, with the look each element gets.
struct UiItem {
  Graphic* graphic;
  Rect rect;          // screen pixels
  float angle;        // degrees
  Color tint;         // multiplied into the graphic's colour: group alpha, dimmed buttons
  float scale;        // screen pixels per canvas unit
  bool blocks;        // takes taps
  bool grey;          // inside a button that takes no taps: drawn without its colour
  float passing = 1;  // drawn size over its resting size, while a pop-in plays
};
std::vector<UiItem> collectInterface();
void drawCanvases(Renderer& r);
// Keeps drawing an element that was just hidden as it last looked, fading and shrinking over
// seconds; it takes no taps meanwhile (a panel popping out).
void showAfterimage(GameObject& element, double seconds);

}  // namespace engine
