/*
 * Fits the camera before moving the anchored elements, because their screen points depend on its
 * size.
 */
#include "game/gallery/Gallery_CameraFixer.hpp"

namespace game {

void Gallery_CameraFixer::onGUI() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  if (auto* r = NEED(rink)) fitRinkSize(*camera, *r);
  fixWorldPointsToScreenPoints(*camera, anchors);
}

}  // namespace game
