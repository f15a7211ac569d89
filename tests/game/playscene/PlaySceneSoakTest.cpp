/*
 * Plays two thousand random turns and keeps an expected wallet beside the game's, so a coin lost
 * or made shows on the turn it happens. Each turn replays the stakes, doubles them or places new
 * ones, and the expectation follows the same moves. When the turn ends, the payout is worked out
 * from the dice on the board and added; the wallet, the store and the kept stakes must then agree.
 */
#include <random>

#include "game/playscene/PlaySceneFixture.hpp"
#include "game/playscene/dice/PlayScene_DiceScript.hpp"

using game::PlayScene_StaticVar;
using game::PlaySceneGameState;

namespace {

class PlaySceneSoak : public testing_support::PlaySceneTest {
 protected:
  std::array<int, 6> diceShown() {
    std::array<int, 6> counts{};
    for (int i = 0; i < 6; ++i)
      counts[size_t(
          at("Board/Die" + std::to_string(i)).getComponent<game::PlayScene_DiceScript>()->diceValue)]++;
    return counts;
  }
  // What the wallet gains back from a throw of these stakes.
  static int64_t payout(const std::array<int32_t, 6>& stakes, const std::array<int, 6>& counts) {
    int64_t back = 0;
    // A face on k dice, two or more, brings back k times its stake and the stake itself: 50 on
    // three dice returns 200.
    for (size_t f = 0; f < 6; ++f)
      if (counts[f] >= 2 && stakes[f] >= 1) back += int64_t(stakes[f]) * (counts[f] + 1);
    return back;
  }
};

TEST_F(PlaySceneSoak, TwoThousandTurnsNeverLoseOrMakeACoin) {
  open(1000);
  std::mt19937 gen(2024);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
  int64_t expected = wallet();
  std::array<int32_t, 6> stakes{};
  auto placeStakes = [&] {
    int faces = 1 + pick(3);
    for (int k = 0; k < faces; ++k) {
      int f = pick(6);
      press(face(f));
      expected += stakes[size_t(f)];  // a face's stake comes back when its button is pressed
      stakes[size_t(f)] = 0;
      int amount = std::vector<int>{1, 2, 5, 10, 50}[size_t(pick(5))];
      // Does not bite with these numbers: a wallet below 200 is topped up and at most three stakes
      // of 50 follow, so 100 remains at the third. A lower top-up limit could give amounts that
      // have no preset button.
      if (amount > wallet()) amount = wallet();
      if (pick(4) == 0) {
        auto* field = at("Canvas/PlaceYourBet/Card/CustomAmount").getComponent<engine::InputField>();
        field->setText(std::to_string(amount));
        press("Canvas/PlaceYourBet/Card/OkButton");
      } else {
        press(preset(amount == 0 ? 0 : amount));
      }
      stakes[size_t(f)] = amount;
      expected -= amount;
      ASSERT_EQ(wallet(), expected);
    }
  };
  for (int turn = 0; turn < 2000; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    if (wallet() < 200) {  // a reward, as the window pays it
      game::StaticVar_Global::changeBalance(1000);
      expected += 1000;
    }
    bool fresh = state() != PlaySceneGameState::GAMEOVER || PlayScene_StaticVar::getTotalBetAmount() == 0;
    int action = fresh ? 0 : pick(4);
    if (action == 1 && PlayScene_StaticVar::canRePlay()) {  // the same stakes again
      expected -= PlayScene_StaticVar::getTotalBetAmount();
      press("Canvas/SpinButton");
      ASSERT_EQ(stored(), wallet()) << "a replay is saved before the dice move";
    } else if (action == 2 && interactable("Canvas/Bet2XButton")) {
      // Read before the press, because the button doubles the stakes and the total with them.
      expected -= 2 * int64_t(PlayScene_StaticVar::getTotalBetAmount());
      for (auto& s : stakes)
        s *= 2;
      press("Canvas/Bet2XButton");
      ASSERT_EQ(stored(), wallet());
    } else {
      if (action == 3) {
        press("Canvas/ResetButton");
      }
      // The first face press after a finished turn drops the old stakes without a refund, so the
      // mirror is cleared first; otherwise their coins would be expected back.
      stakes = {};
      placeStakes();
      if (PlayScene_StaticVar::getTotalBetAmount() == 0) {
        press(face(0));
        press(preset(1));
        stakes[0] = 1;
        expected -= 1;
      }
      press("Canvas/SpinButton");
    }
    ASSERT_EQ(wallet(), expected);
    for (int i = 0; i < 60 * 8 && state() != PlaySceneGameState::GAMEOVER; ++i)
      frames(1);
    ASSERT_EQ(state(), PlaySceneGameState::GAMEOVER);
    expected += payout(stakes, diceShown());
    ASSERT_EQ(wallet(), expected);
    ASSERT_EQ(stored(), wallet()) << "the result is saved";
    ASSERT_EQ(PlayScene_StaticVar::betAmount(), stakes) << "stakes outlive the throw";
  }
}

}  // namespace
