#pragma once
#include <array>

#include "engine/base/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/multiplayerscene/MP_Subscriber.hpp"
#include "game/multiplayerscene/pieces/MP_PlayerProfile.hpp"
#include "game/rules/FacePays.hpp"

namespace game {

class MP_RemovePlayer;

// A computer player in a seat: its coins, its stakes this turn, and its pay at the turn's end.
class MP_Player : public MP_Subscriber {
 public:
  int playersId = 0;
  MP_PlayerProfile mP_PlayerProfile;
  int playersBalance = 0;
  std::array<int, 6> playersBetAmount{};
  // The seat's stakes as the rules take them.
  rules::Stakes stakes() const {
    rules::Stakes s{};
    for (size_t f = 0; f < s.size(); ++f)
      s[f] = playersBetAmount[f];
    return s;
  }
  engine::Ref<engine::Image> rawImage_Profile;
  engine::Ref<engine::Text> text_Name;
  engine::Ref<engine::Text> joinedText;
  engine::Ref<engine::GameObject> winAmountTextObject;
  engine::Ref<engine::GameObject> winAmountTransform;
  engine::Ref<engine::Text> text_Balance;
  engine::Ref<engine::Image> playersBackground;
  engine::Ref<engine::Image> image_coloredCoin;
  engine::Ref<MP_RemovePlayer> mP_RemovePlayer;

  void animateAndDestroyPlayer();
  void deletePlayerObject();
  void decreaseBalance(int amount);
  void increaseBalance(int amount);
  // The end of the walk-in: the fifth arrival starts the betting.
  void playerInFinalPosition();
  // Walked in and sitting: from then on the seat follows its board point, a resize included.
  bool seated = false;
  // The betting rule: this turn's stakes, sized from the bank's wallet.
  void setPlayersBetAmount();
  int getPlayersTotalBetAmount() const;
  void resetPlayersBetAmount() { playersBetAmount.fill(0); }
  engine::GameObject* getColoredCoinTransform() const;
  void gui_grayOutPlayer();
  void gui_undoGrayOutPlayer();
  void HandleOnMPStateChange() override;

 protected:
  void awake() override;
  void start() override;

 private:
  void gui_updateBalance();
  void tintLabels(engine::Color c);
  void payout();

  engine::Ref<engine::Text> winAmountText;
};

}  // namespace game
