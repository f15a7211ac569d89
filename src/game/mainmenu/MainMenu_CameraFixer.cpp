/*
 * Refits the camera to the backdrop each frame, skipping it while either is absent.
 */
#include "game/mainmenu/MainMenu_CameraFixer.hpp"

#include "game/pieces/BoardFitting.hpp"

namespace game {

void MainMenu_CameraFixer::update() {
  auto* cam = engine::Camera::main();
  if (cam && rink) fitRinkSize(*cam, *rink);
}

}  // namespace game
