/*
 * Pairs each board point with the interface object that follows it; an object left out of this
 * list gets no position from it.
 */
#include "game/multiplayerscene/MP_CameraFixer.hpp"

namespace game {

std::vector<AnchorPair> MP_CameraFixer::anchors() const {
  return {{world_HomeButton, GO_HomeButton},    {world_Balance, GO_Balance},
          {world_TotalWin, GO_TotalWin},        {world_NetWin, GO_NetWin},
          {world_TotalLost, GO_TotalLost},      {world_SlotHandle, GO_SlotHandle},
          {world_GameOverText, GO_GameOverText}};
}

}  // namespace game
