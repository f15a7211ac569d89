#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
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

// A touch device SDL knows of: a touch screen on a laptop counts.
bool touchScreen() {
  return SDL_GetNumTouchDevices() > 0;
}

// SQLite has synced the file itself.
void dataWritten() {}

// An advisory lock on a file in the folder, which the system lets go when the process ends, even
// killed: a stale lock never keeps the game from starting.
bool holdDataFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  int fd = ::open((folder / "running.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return true;  // a folder that takes no file holds no progress to protect either
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;  // kept open, and held, to the end
  ::close(fd);
  return errno != EWOULDBLOCK;
}

void showStartError(const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Six Dice", message.c_str(), nullptr);
}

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
