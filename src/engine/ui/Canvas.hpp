#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

class Renderer;
class Graphic;

// The root of an interface drawn over the world in screen space. It scales with the screen from
// its reference resolution so that the whole reference area fits.
class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;
  int sortingOrder = 0;

  // Screen pixels per canvas unit.
  static float scaleFactor();
  // The canvas area in canvas units.
  static Rect area();
};

// What the interface pass draws, front-most last, with the look each element gets.
struct UiItem {
  Graphic* graphic;
  Rect rect;    // screen pixels
  float angle;  // degrees
  Color tint;   // multiplied into the graphic's colour: group alpha, dimmed buttons
  float scale;  // screen pixels per canvas unit
  bool blocks;  // takes taps
};
std::vector<UiItem> collectInterface();
void drawCanvases(Renderer& r);

}  // namespace engine
