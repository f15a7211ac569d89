#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstring>

#include "engine/base/Screen.hpp"
#include "engine/services/Host.hpp"

// The browser build: the page around the game (web/index.html) provides the rest.
namespace {

// The JavaScript of the page's side, as JavaScript is written.
// clang-format off
// The store's folder is an IndexedDB mount, read back before the first read of the store.
EM_ASYNC_JS(void, mountDataFolder, (const char* path), {
  const folder = UTF8ToString(path);
  if (FS.analyzePath(folder).exists) return;
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  await new Promise(done => FS.syncfs(true, error => {
    if (error) console.error("the saved game cannot be read back", error);
    done();
  }));
});

// The page pushes the folder to IndexedDB, one sync at a time (web/page.js); it does the same
// when it is hidden, which the frame loop, stopped with the page's frames, would hear too late.
// One tab of the game per browser profile: the tabs of one site share its storage. The page
// holds a named lock for as long as it lives; a second tab finds it taken.
EM_ASYNC_JS(int, holdPageLock, (), {
  if (!navigator.locks) return 1;
  return await new Promise((resolve) => {
    navigator.locks.request('sixdice-data-folder', {ifAvailable: true}, (lock) => {
      resolve(lock ? 1 : 0);
      return lock ? new Promise(() => {}) : undefined;
    });
  });
});

EM_JS(void, tellPage, (const char* message), { alert(UTF8ToString(message)); });

EM_JS(void, persistDataFolder, (), {
  if (Module.sixdicePersist) Module.sixdicePersist();
});

EM_JS(void, openInNewTab, (const char* url), {
  window.open(UTF8ToString(url), "_blank", "noopener");
});

EM_JS(int, coarsePointer, (), { return matchMedia("(pointer: coarse)").matches ? 1 : 0; });
EM_JS(int, pageWidth, (), { return Math.round(document.documentElement.clientWidth || window.innerWidth); });
EM_JS(int, pageHeight, (), { return Math.round(document.documentElement.clientHeight || window.innerHeight); });

// The browser draws what the frame left when control goes back to it. The page hears of the first
// frame (its loading bar goes), and keeps the time the frames' own work took, for the benchmarks.
EM_ASYNC_JS(void, nextAnimationFrame, (), {
  const stats = Module.sixdiceFrames || (Module.sixdiceFrames = {count: 0, workMs: 0, resumedAt: 0});
  if (stats.resumedAt) {
    stats.count++;
    stats.workMs += performance.now() - stats.resumedAt;
  }
  await new Promise(requestAnimationFrame);
  stats.resumedAt = performance.now();
  if (!Module.firstFrameAt) {
    Module.firstFrameAt = stats.resumedAt;
    if (Module.onFirstFrame) Module.onFirstFrame();
  }
});

EM_JS(void, showKeyboard, (int on, int numeric), {
  if (Module.sixdiceTextEntry) Module.sixdiceTextEntry(!!on, !!numeric);
});
// clang-format on

void push(const SDL_Event& e) {
  SDL_Event copy = e;
  SDL_PushEvent(&copy);
}

}  // namespace

// What the page's hidden text field gets typed, as the game's own text and key events.
extern "C" {
EMSCRIPTEN_KEEPALIVE void sixdice_typed(const char* utf8) {
  // An event carries up to 31 bytes: longer text goes in pieces cut between characters.
  size_t n = std::strlen(utf8);
  for (size_t at = 0; at < n;) {
    size_t take = std::min<size_t>(n - at, sizeof(SDL_TextInputEvent::text) - 1);
    while (take > 0 && at + take < n && (static_cast<unsigned char>(utf8[at + take]) & 0xC0) == 0x80)
      --take;
    if (take == 0) break;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::memcpy(e.text.text, utf8 + at, take);
    push(e);
    at += take;
  }
}
// The phone's own bands along the screen's edges, in the game's pixels, as the page reads them.
EMSCRIPTEN_KEEPALIVE void sixdice_safe_insets(float top, float bottom, float left, float right) {
  engine::Screen::setSafeInsets({top, bottom, left, right});
}
EMSCRIPTEN_KEEPALIVE void sixdice_key(int keycode) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = keycode;
  push(e);
}
}

namespace engine::host {

// A phone's or a tablet's finger, as the page's pointer says.
bool touchScreen() {
  return coarsePointer() != 0;
}

// Mounted once, at the start, where waiting for the browser is allowed.
std::filesystem::path userDataFolder() {
  static bool mounted = false;
  if (!mounted) {
    mounted = true;
    mountDataFolder("/data");
  }
  return "/data";
}

// The page's own files are kept by its service worker; pictures are drawn afresh, in memory.
std::filesystem::path artCacheFolder() {
  return {};
}

void dataWritten() {
  persistDataFolder();
}

bool holdDataFolder(const std::filesystem::path&) {
  return holdPageLock() != 0;
}

void showStartError(const std::string& message) {
  tellPage(message.c_str());
}

std::string openLink(const std::string& url) {
  openInNewTab(url.c_str());
  return "";
}

void preferredWindowSize(int& width, int& height) {
  width = pageWidth();
  height = pageHeight();
}

// The frame loop gives the browser its turn itself, between frames; SDL's own yields (in a
// present) would come from where the game cannot wait.
void prepareWindow() {
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
}

void waitForNextFrame(int) {
  nextAnimationFrame();
}

// WebGL's drawing buffer is handed to the page whole, each frame.
bool presentAreas(SDL_Window*, const std::vector<SDL_Rect>&) {
  return false;
}

const char* audioDrivers() {
  return nullptr;
}

void textEntry(bool on, bool numeric) {
  showKeyboard(on ? 1 : 0, numeric ? 1 : 0);
}

}  // namespace engine::host
