#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The scene the game opens with.
inline constexpr const char* kStartScene = "mainmenuscene";

// Switches set from the command line.
struct GameOptions {
  static inline bool debug = false;  // show the developer overlays
};

// Registers every scene of the game with the World.
void registerScenes();

// The five state hubs by class name, for the driver and debug tools.
struct HubInfo {
  std::string_view name;
  std::function<std::string()> state;  // the current state's name
};
const std::vector<HubInfo>& hubs();
std::optional<std::string> hubState(std::string_view hubName);

}  // namespace game
