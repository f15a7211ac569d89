/*
 * Pairs each board marker with the button or label that belongs on it, world object first, for the
 * base class.
 */
#include "game/playscene/PlayScene_CameraFixer.hpp"

namespace game {

std::vector<AnchorPair> PlayScene_CameraFixer::anchors() const {
  return {{world_SpinButton, GO_SpinButton},   {world_HomeButton, GO_HomeButton},
          {world_BalanceText, GO_BalanceText}, {world_NetWinText, GO_NetWinText},
          {world_2XBetButton, GO_2XBetButton}, {world_ResetBetButton, GO_ResetBetButton}};
}

}  // namespace game
