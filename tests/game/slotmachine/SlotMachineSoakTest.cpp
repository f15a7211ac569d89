// A thousand spins with changing stakes and faces, rewards when the credit runs short (the coins
// having gone at another table) and visits home: after every turn the wallet has moved by exactly the win
// less the stake, and the store holds the wallet.
#include <random>

#include "engine/render/SpriteRenderer.hpp"
#include "game/look/FaceIndex.hpp"
#include "game/rules/SlotLines.hpp"
#include "game/slotmachine/SlotMachineFixture.hpp"
#include "game/slotmachine/Slot_ResultManager.hpp"

using game::Slot_GameState;
using game::Slot_Manager;
using game::Slot_ResultManager;

namespace {

class SlotMachineSoak : public testing_support::SlotMachineTest {
 protected:
  // The win the board shows, worked out from the symbols on it as a player would.
  int64_t winOnBoard(int face, int stake) {
    int shown[3][5];
    for (int c = 0; c < 5; ++c)
      for (int r = 0; r < 3; ++r)
        shown[r][c] = game::faceIndexFromSpriteName(
            at("Board/Column" + std::to_string(c) + "/Cells/Row" + std::to_string(r))
                .getComponent<engine::SpriteRenderer>()
                ->sprite());
    int factor = 0;
    for (int line = 0; line < 5; ++line) {
      int n = 0;
      for (auto [r, c] : game::PayLines::kCells[size_t(line)])
        n += shown[r][c] == face;
      factor += game::rules::lineValue(line, n);
    }
    return int64_t(factor) * stake;
  }
  void watchTheRewardVideo() {
    frames(1);
    press("Canvas/WatchAndGetRewardWindow/Panel/Card/CollectRewardButton");
    frames(1);
    ads.videos.back()->finish();
    waitSeconds(3);
  }
};

TEST_F(SlotMachineSoak, AThousandSpinsNeverLoseOrMakeACoin) {
  open(300);
  engine::Random::seed(77);
  std::mt19937 gen(2026);
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); };
  int64_t expected = wallet();
  int rewards = 0, visits = 0;
  for (int turn = 0; turn < 1000; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    if (pick(4) == 0) {
      int size = Slot_Manager::kBetSizes[size_t(pick(7))];
      choose(size, pick(6));
    }
    if (pick(40) == 0) {
      press("Canvas/HomeButton");
      waitSeconds(0.6);  // the menu's fade
      press("Canvas/SlotMachineButton");
      frames(2);  // loaded at the end of the frame, shown in the next
      ++visits;
      ASSERT_EQ(text("Canvas/CreditText/Value"), "$" + std::to_string(expected));
    }
    int stake = Slot_Manager::betSize(), face = Slot_Manager::betOnDice();
    if (pick(25) == 0) {  // the machine pays out more than it takes: the coins go at another table
      game::StaticVar_Global::setCurrentBalance(pick(stake));
      game::StaticVar_Global::saveCurrentBalance();
      expected = wallet();
    }
    bool shortOfCoins = wallet() < stake;
    press("Canvas/SpinButton");
    if (shortOfCoins) {
      ASSERT_NE(state(), Slot_GameState::SPINNING) << "no spin without the stake";
      watchTheRewardVideo();
      expected += 1000;
      ++rewards;
      ASSERT_EQ(wallet(), expected);
      ASSERT_EQ(stored(), wallet());
      ASSERT_EQ(text("Canvas/CreditText/Value"), "$" + std::to_string(expected));
      continue;
    }
    ASSERT_EQ(state(), Slot_GameState::SPINNING);
    expected -= stake;
    ASSERT_EQ(wallet(), expected);
    ASSERT_EQ(stored(), wallet()) << "the stake is saved as the spin begins";
    toGameOver();
    expected += winOnBoard(face, stake);
    ASSERT_EQ(wallet(), expected);
    ASSERT_EQ(stored(), wallet()) << "the win is saved as the turn ends";
    while (!interactable("Canvas/SpinButton"))
      frames(1);
  }
  EXPECT_GT(rewards, 0);
  EXPECT_GT(visits, 0);
  waitSeconds(2.1);
  EXPECT_EQ(text("Canvas/CreditText/Value"), "$" + std::to_string(expected));
}

}  // namespace
