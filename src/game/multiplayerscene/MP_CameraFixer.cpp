#include "game/multiplayerscene/MP_CameraFixer.hpp"

#include "game/global/BoardFitting.hpp"

namespace game {

void MP_CameraFixer::onGUI() {
  fitRinkSize();
  fixWorldPointToScreenPoint();
}

void MP_CameraFixer::fitRinkSize() {
  auto* cam = engine::Camera::main();
  if (cam && rink) game::fitRinkSize(*cam, *rink);
}

void MP_CameraFixer::fixWorldPointToScreenPoint() {
  auto* cam = engine::Camera::main();
  if (!cam) return;
  fixWorldPointsToScreenPoints(*cam, {{world_HomeButton, GO_HomeButton},
                                      {world_Balance, GO_Balance},
                                      {world_TotalWin, GO_TotalWin},
                                      {world_NetWin, GO_NetWin},
                                      {world_TotalLost, GO_TotalLost},
                                      {world_SlotHandle, GO_SlotHandle},
                                      {world_GameOverText, GO_GameOverText}});
}

}  // namespace game
