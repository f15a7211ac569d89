#pragma once

namespace engine {

// The drawing surface in pixels (the renderer's output size, so high-DPI screens draw sharp).
class Screen {
 public:
  static int width();
  static int height();
  static void setSize(int width, int height);
  // The bands along the edges a phone keeps for itself (a notch, rounded corners, the home bar),
  // in pixels: the host sets them, the desktop has none. Bars keep clear of them; backdrops may
  // fill them.
  struct Insets {
    float top = 0, bottom = 0, left = 0, right = 0;
    friend bool operator==(const Insets&, const Insets&) = default;
  };
  static Insets safeInsets();
  static void setSafeInsets(Insets insets);
  // Bumped by anything that changes what a frame would show; the window redraws only then.
  static void requestRedraw();
  static bool takeRedraw();
};

}  // namespace engine
