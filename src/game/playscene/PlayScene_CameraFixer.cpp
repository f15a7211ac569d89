#include "game/playscene/PlayScene_CameraFixer.hpp"

#include "game/global/BoardFitting.hpp"

namespace game {

void PlayScene_CameraFixer::onGUI() {
  fitRinkSize();
  fixWorldPointToScreenPoint();
}

void PlayScene_CameraFixer::fitRinkSize() {
  auto* cam = engine::Camera::main();
  if (cam && rink) game::fitRinkSize(*cam, *rink);
}

void PlayScene_CameraFixer::fixWorldPointToScreenPoint() {
  auto* cam = engine::Camera::main();
  if (!cam) return;
  fixWorldPointsToScreenPoints(*cam, {{world_SpinButton, GO_SpinButton},
                                      {world_HomeButton, GO_HomeButton},
                                      {world_BalanceText, GO_BalanceText},
                                      {world_NetWinText, GO_NetWinText},
                                      {world_2XBetButton, GO_2XBetButton},
                                      {world_ResetBetButton, GO_ResetBetButton}});
}

}  // namespace game
