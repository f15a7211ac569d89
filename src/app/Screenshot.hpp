#pragma once
#include <string>

namespace engine {
class TextRenderer;
}

namespace app {

// Draws the current frame with the software renderer at the screen's size and writes a PNG.
// Returns an error message, or "" on success.
std::string saveScreenshot(const std::string& file);
// Draws one frame without saving it (for benchmarks).
void drawHeadlessFrame();
void releaseScreenshotRenderer();
// The fonts headless frames are drawn with, to tell the size a label is drawn at; null when no
// renderer can be made.
engine::TextRenderer* headlessFonts();

}  // namespace app
