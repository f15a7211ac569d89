/*
 * Lists which interface object goes with which board object, for the base class to ask for; a
 * control left out of this list gets no pair from here.
 */
#include "game/slotmachine/Slot_CameraFixer.hpp"

namespace game {

std::vector<AnchorPair> Slot_CameraFixer::anchors() const {
  return {{world_SpinButton, GO_SpinButton},
          {world_HomeButton, GO_HomeButton},
          {world_CreditText, GO_CreditText},
          {world_BetText, GO_BetText},
          {world_InformationButton, GO_InformationButton},
          {world_TotalWinText, GO_TotalWinText},
          {world_BetOnButton, GO_BetOnButton},
          {world_GameOverText, GO_GameOverText},
          {world_BetTextParent, GO_BetTextParent}};
}

}  // namespace game
