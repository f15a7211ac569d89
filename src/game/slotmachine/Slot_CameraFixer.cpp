#include "game/slotmachine/Slot_CameraFixer.hpp"

#include "game/global/BoardFitting.hpp"

namespace game {

void Slot_CameraFixer::onGUI() {
  fitRinkSize();
  fixWorldPointToScreenPoint();
}

void Slot_CameraFixer::fitRinkSize() {
  auto* cam = engine::Camera::main();
  if (cam && rink) game::fitRinkSize(*cam, *rink);
}

void Slot_CameraFixer::fixWorldPointToScreenPoint() {
  auto* cam = engine::Camera::main();
  if (!cam) return;
  fixWorldPointsToScreenPoints(*cam, {{world_SpinButton, GO_SpinButton},
                                      {world_HomeButton, GO_HomeButton},
                                      {world_CreditText, GO_CreditText},
                                      {world_BetText, GO_BetText},
                                      {world_InformationButton, GO_InformationButton},
                                      {world_TotalWinText, GO_TotalWinText},
                                      {world_BetOnButton, GO_BetOnButton},
                                      {world_GameOverText, GO_GameOverText},
                                      {world_BetTextParent, GO_BetTextParent}});
}

}  // namespace game
