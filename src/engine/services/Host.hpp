#pragma once
#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

// What the game asks of the system it runs on, answered by each build in its own way: the
// desktop's (SDL and the file system) or the browser's (the page around the game). Nothing above
// these calls knows which build it is in.
namespace engine::host {

// Where the store, the log and analytics live when no folder is given.
std::filesystem::path userDataFolder();
// Where rasterised art is kept between runs when no folder is given; empty keeps none.
std::filesystem::path artCacheFolder();
// A write to the data folder has been committed; it is durable once the host has it too.
void dataWritten();
// Opens an address outside the game: "" or why not.
std::string openLink(const std::string& url);
// The window's size in points when the player asked for none: (0, 0) keeps the game's default.
void preferredWindowSize(int& width, int& height);
// Before the window opens: what SDL needs to know of the host.
void prepareWindow();
// Between two frames: waits up to ms for input, and lets the host draw and handle its events.
void waitForNextFrame(int ms);
// Sends only these areas of a window drawn through OpenGL to the screen, in window pixels, and
// leaves the back buffer as the frame drew it, so the next frame may draw only where it differs.
// False where the system cannot: the frame is then swapped whole.
bool presentAreas(SDL_Window* window, const std::vector<SDL_Rect>& areas);
// The audio drivers to try, or null for SDL's own choice.
const char* audioDrivers();
// Holds the data folder for this process, so a second copy of the game cannot save over this
// one's progress: false when another process holds it. Held until the process ends.
bool holdDataFolder(const std::filesystem::path& folder);
// Tells the player something went wrong before any scene could: a message box in a window.
void showStartError(const std::string& message);
// Whether the player taps a touch screen (a phone, a tablet) rather than using keys and a mouse.
bool touchScreen();
// A text field takes typing (true) or stops (false): on a phone the keyboard rises and falls,
// with digits for a numeric field.
void textEntry(bool on, bool numeric);

}  // namespace engine::host
