#pragma once
#include <cstdint>

#include "engine/base/Math.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

class Renderer;

// An interface element that draws itself into its rectangle.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void setColor(Color c);
  void setAlpha(float a);
  float alpha() const { return color_.a; }
  bool raycastTarget = true;

  struct Placement {
    Rect rect;          // screen pixels
    float angle;        // degrees, anticlockwise
    Color tint;         // group alpha and dimming, multiplied into the colour
    float scale;        // screen pixels per canvas unit, element scale included
    bool grey = false;  // in a button that takes no taps: its colour drawn as a grey of its lightness
    // Drawn size over the size it comes to rest at, while it pops in or out: its picture is the
    // one rasterised at rest, scaled, not one rasterised (and kept) at every size it passes.
    float passing = 1;
  };
  // The grey of the same lightness, as a disabled button draws its colours.
  static Color greyed(Color c);
  virtual void draw(Renderer& r, const Placement& at) = 0;
  RectTransform* rectTransform() const;
  // The last frame it was drawn in (-1 before the first): only what was seen leaves an afterimage.
  int64_t drawnFrame = -1;

 protected:
  Color color_ = Color::white();
};

}  // namespace engine
