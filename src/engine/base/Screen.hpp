#pragma once

namespace engine {

// The drawing surface in pixels (the renderer's output size, so high-DPI screens draw sharp).
class Screen {
 public:
  static int width();
  static int height();
  static void setSize(int width, int height);
  // Bumped by anything that changes what a frame would show; the window redraws only then.
  static void requestRedraw();
  static bool takeRedraw();
};

}  // namespace engine
