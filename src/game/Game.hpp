#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The one interface the app has to the game: what to register, where to start, what the driver
// may print, and the services the game ships with.
struct GameSettings {
  bool debug = false;     // show the developer overlays
  double adsDelay = 0.5;  // seconds the local ad network takes to answer
  double adsFill = 1.0;   // share of ad requests it fills
};

// Registers every scene of the game with the World, and the stored values the store guards.
void registerScenes();
// The scene the game opens with.
std::string_view startScene();
// Applies the settings and installs the game's services (its local ad network).
void configure(const GameSettings& settings);

// The current state's name of a hub by its class name, for the driver, or nothing for an unknown
// hub.
std::optional<std::string> hubState(std::string_view hubName);
// The wallet as it stands in memory.
int64_t walletBalance();
// Whether the scene on screen has a turn whose stake is taken and whose outcome is not yet paid
// and shown (dice thrown, reels spinning).
bool turnUnderWay();

}  // namespace game
