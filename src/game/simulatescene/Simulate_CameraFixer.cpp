#include "game/simulatescene/Simulate_CameraFixer.hpp"

#include "engine/services/Platform.hpp"

namespace game {

// Watching dice settle takes a while; nothing sets the timeout back on leaving.
void Simulate_CameraFixer::start() {
  engine::Display::setSleepTimeout(engine::Display::kNeverSleep);
}

std::vector<AnchorPair> Simulate_CameraFixer::anchors() const {
  return {{world_SpinButton, GO_SpinButton},
          {world_HomeButton, GO_HomeButton},
          {world_guidingText, GO_guidingText},
          {world_settingsButton, GO_settingsButton}};
}

}  // namespace game
