#include <SDL.h>

#include <fstream>

#include "engine/services/Host.hpp"

namespace engine::host {

std::filesystem::path userDataFolder() {
  char* p = SDL_GetPrefPath("SixDice", "SixDice");
  if (!p) return std::filesystem::current_path() / "sixdice-data";
  std::filesystem::path out(p);
  SDL_free(p);
  return out;
}

std::filesystem::path artCacheFolder() {
  if (const char* xdg = SDL_getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
    return std::filesystem::path(xdg) / "sixdice" / "art";
  if (const char* home = SDL_getenv("HOME"); home && *home == '/')
    return std::filesystem::path(home) / ".cache" / "sixdice" / "art";
  return {};  // nowhere sensible: nothing is kept
}

// SQLite has synced the file itself.
void dataWritten() {}

std::string openLink(const std::string& url) {
  return SDL_OpenURL(url.c_str()) == 0 ? std::string() : std::string(SDL_GetError());
}

void preferredWindowSize(int& width, int& height) {
  width = height = 0;
}

void prepareWindow() {}

void waitForNextFrame(int ms) {
  if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);
}

namespace {
// ALSA prints a page of errors to the terminal when asked for a device on a machine without a
// sound card. Without one, only the sound servers are tried, which fail quietly.
bool hasSoundCard() {
  std::ifstream cards("/proc/asound/cards");
  if (!cards) return false;
  std::string line;
  bool any = false;
  while (std::getline(cards, line))
    if (line.find("no soundcards") == std::string::npos && !line.empty()) any = true;
  return any;
}
}  // namespace

const char* audioDrivers() {
  if (SDL_getenv("SDL_AUDIODRIVER") || hasSoundCard()) return nullptr;
  return "pulseaudio,pipewire";
}

void textEntry(bool on, bool) {
  if (on)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace engine::host
