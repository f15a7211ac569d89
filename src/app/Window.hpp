#pragma once
#include <string>

namespace app {

struct WindowOptions {
  int width = 540;
  int height = 960;
  bool fullscreen = false;
};

// The windowed game: runs until the window is closed. Returns the exit code.
int runWindow(const std::string& startScene, const WindowOptions& options);

}  // namespace app
