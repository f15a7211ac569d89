/*
 * Declares the link between the board's anchors, the face buttons made from one template and the
 * stake dialog they open.
 */
#pragma once
#include <array>
#include <vector>

#include "engine/base/Ref.hpp"
#include "engine/base/Template.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/playscene/PlayScene_Subscriber.hpp"

namespace game {

class WVAGR_AdManager;
class PlayScene_CoinPileManager;

// Makes the six face buttons on the board and takes their presses.
class PlayScene_DiceButtonManager : public PlayScene_Subscriber {
 public:
  engine::Template betAmountButtonTemplate;
  // World anchors by face index; a button whose anchor is unset is left where it is.
  std::array<engine::Ref<engine::GameObject>, 6> betAmountPositions;
  engine::Ref<engine::GameObject> placeYourBet;
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<engine::RectTransform> playSceneBalance;
  // Not used by the manager itself: each face's win label reaches the piles through it.
  engine::Ref<PlayScene_CoinPileManager> playScene_CoinPileManager;

  void diceButton_OnClick(int betAmountId);

 protected:
  void awake() override;
  void onGUI() override;

 private:
  void placeButtons();
  // Filled in awake() in the same face order as betAmountPositions.
  std::array<engine::Ref<engine::GameObject>, 6> betAmountButtons;
  engine::Ref<WVAGR_AdManager> wVAGR_AdManager;
};

}  // namespace game
