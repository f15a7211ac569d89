#pragma once
#include <cstdint>

#include "engine/base/Math.hpp"
#include "engine/base/Screen.hpp"
#include "engine/core/Component.hpp"

namespace engine {

// The placement of an interface element on its canvas, in canvas units (the canvas's reference
// resolution): anchors in the parent's rectangle, a pivot, an offset from the anchors and a size.
// The object's Transform local position adds to the offset, and its scale and z rotation apply
// about the pivot, so tweens work on interface elements too.
class RectTransform final : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};
  // Set the fields directly only while building; once the element is shown, change them through
  // the setters, which tell what keeps a placement worked out (setScreenPosition's below).

  // Fills: anchored to the parent's corners, no offset.
  void stretch(float inset = 0);
  void setAnchors(Vec2 min, Vec2 max);
  void setAnchoredPosition(Vec2 p);
  void setSize(Vec2 s);

  // The rectangle in canvas units, before scale and rotation.
  Rect rect() const;
  // The rectangle on screen in pixels (origin bottom left, y up), scale applied.
  Rect screenRect() const;
  float screenAngle() const;
  // The pivot's screen position; setting it moves the element there.
  Vec2 screenPosition() const;
  void setScreenPosition(Vec2 pixels);

  // The rectangle of whatever this element is laid out in (a parent element or the canvas).
  Rect parentRect() const;
  float canvasScale() const;
  RectTransform* parentRectTransform() const;

 private:
  // The element's parent element and canvas do not change between structure changes, so they
  // are looked up once per change instead of walking up the parents every time.
  void refreshLinks() const;
  Rect screenRectAt(float canvasScale) const;
  // What the last setScreenPosition worked from, and the placement count after it: the same
  // again, with nothing along the parents changed since, leaves the element where it is.
  struct Placed {
    Vec2 pixels;
    float canvasScale = 0;
    int screenW = 0, screenH = 0;
    Screen::Insets insets;
    uint64_t structure = 0;
    friend bool operator==(const Placed&, const Placed&) = default;
  };
  Placed placed_;
  uint64_t placedAt_ = 0;
  mutable uint64_t linksVersion_ = 0;
  mutable RectTransform* parentRect_ = nullptr;
  mutable const class Canvas* canvas_ = nullptr;
};

}  // namespace engine
