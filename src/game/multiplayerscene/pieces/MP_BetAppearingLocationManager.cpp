/*
 * Hands out a face's chip spots in rotation and converts a spot to screen coordinates through the
 * main camera.
 */
#include "game/multiplayerscene/pieces/MP_BetAppearingLocationManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"

namespace game {

void MP_BetAppearingLocationManager::awake() {
  counter = 0;
  currentTransform = &gameObject();
}

engine::Vec2 MP_BetAppearingLocationManager::getAvailablePosition() {
  engine::GameObject* spot = takeSpot();
  return spot ? onScreen(*spot) : engine::Vec2{};
}

engine::GameObject* MP_BetAppearingLocationManager::takeSpot() {
  int index = counter++;
  if (locations.empty()) return nullptr;
  // With five spots the sixth call has index 5, and 5 % 5 gives the first spot again.
  return locations[size_t(index) % locations.size()].get();
}

engine::Vec2 MP_BetAppearingLocationManager::onScreen(const engine::GameObject& spot) {
  auto* cam = engine::Camera::main();
  // Without a main camera the point falls back to the screen origin.
  if (!cam) return {};
  engine::Vec3 p = cam->worldToScreenPoint(spot.transform().position());
  return {p.x, p.y};
}

}  // namespace game
