#include "game/multiplayerscene/pieces/MP_BetAppearingLocationManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"

namespace game {

void MP_BetAppearingLocationManager::awake() {
  counter = 0;
  currentTransform = &gameObject();
}

engine::Vec2 MP_BetAppearingLocationManager::getAvailablePosition() {
  int index = counter++;
  if (locations.empty()) return {};
  auto* spot = locations[size_t(index) % locations.size()].get();
  auto* cam = engine::Camera::main();
  if (!spot || !cam) return {};
  engine::Vec3 p = cam->worldToScreenPoint(spot->transform().position());
  return {p.x, p.y};
}

}  // namespace game
