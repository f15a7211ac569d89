// Kept apart from the rest of the desktop's host: X11's headers define names (None, Status,
// Bool) that nothing else should see.
#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

#include "engine/services/Host.hpp"

namespace engine::host {

namespace {

// Mesa's GLX copies part of the back buffer to the window without swapping (the extension
// GLX_MESA_copy_sub_buffer); other drivers, and windows on Wayland, have no such call.
using CopySubBuffer = void (*)(Display*, ::Window, int, int, int, int);
using QueryExtensions = const char* (*)(Display*, int);

// Looked up once per X display: the answer does not change while the game runs. Null where
// the call is missing.
CopySubBuffer copySubBufferOf(Display* display) {
  static CopySubBuffer found = nullptr;
  static Display* asked = nullptr;
  if (display == asked) return found;
  asked = display;
  found = nullptr;
  auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  if (!query) return found;
  const char* names = query(display, DefaultScreen(display));
  // A whole word of the list, not the start of a longer name.
  const char* want = "GLX_MESA_copy_sub_buffer";
  const size_t n = std::strlen(want);
  for (const char* at = names; at && (at = std::strstr(at, want)); at += n)
    if ((at == names || at[-1] == ' ') && (at[n] == ' ' || at[n] == '\0')) {
      found = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
      break;
    }
  return found;
}

}  // namespace

bool presentAreas(SDL_Window* window, const std::vector<SDL_Rect>& areas) {
  if (!window || !(SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) || SDL_GL_GetCurrentWindow() != window)
    return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  CopySubBuffer copy = copySubBufferOf(display);
  if (!copy) return false;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  // GL counts rows from the bottom.
  for (const SDL_Rect& r : areas)
    if (r.w > 0 && r.h > 0) copy(display, info.info.x11.window, r.x, h - r.y - r.h, r.w, r.h);
  return true;
}

}  // namespace engine::host
