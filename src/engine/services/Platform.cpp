/*
 * Keeps the process's platform settings in one shared state. Links, the screen saver and touch
 * detection reach the system only while that state says windowed, so setWindowed(true) must come
 * first: a sleep timeout set earlier is stored but not applied later.
 */
#include "engine/services/Platform.hpp"

#include <SDL.h>

#include "engine/Version.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/services/Host.hpp"

namespace engine {

namespace {
struct State {
  std::vector<std::string> links;
  int sleepTimeout = 0;
  bool windowed = false;
  // Empty leaves the answer to the host; a set value wins, even false.
  std::optional<bool> touch;
  std::filesystem::path dataFolder;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

void Links::open(std::string_view url) {
  // Recorded before the attempt, so opened() also lists links that failed.
  state().links.emplace_back(url);
  std::string u(url);
  if (state().windowed) {
    if (std::string why = host::openLink(u); !why.empty()) DevLog::error("cannot open " + u + ": " + why);
  } else {
    DevLog::info("open link " + u);
  }
}
const std::vector<std::string>& Links::opened() {
  return state().links;
}
void Links::clear() {
  state().links.clear();
}

void Display::setSleepTimeout(int timeout) {
  state().sleepTimeout = timeout;
  if (state().windowed) {
    // Any other timeout, 0 included, just turns the screen saver back on; SDL never gets the
    // number.
    if (timeout == kNeverSleep)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
  }
}
int Display::sleepTimeout() {
  return state().sleepTimeout;
}

const char* AppInfo::version() {
  return build::kVersion;
}

bool Platform::windowed() {
  return state().windowed;
}
void Platform::setWindowed(bool windowed) {
  state().windowed = windowed;
}
bool Platform::touchScreen() {
  if (state().touch) return *state().touch;
  return state().windowed && host::touchScreen();
}
void Platform::setTouchScreen(std::optional<bool> touch) {
  state().touch = touch;
}
const std::filesystem::path& Platform::dataFolder() {
  return state().dataFolder;
}
void Platform::setDataFolder(std::filesystem::path folder) {
  state().dataFolder = std::move(folder);
}

// Does not store its answer: dataFolder() stays empty until setDataFolder.
std::filesystem::path Platform::defaultDataFolder() {
  return host::userDataFolder();
}

}  // namespace engine
