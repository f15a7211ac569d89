// The slot machine as the shipped game plays it: from the menu, a spin and home again, with the
// wallet the same in the machine, the menu, the game and the store; and its choices kept for the
// next time the game starts.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/Fixture.hpp"
#include "support/GameProcess.hpp"

namespace {

using testing_support::runGame;

// The text="..." of a print line.
std::string shownText(const std::string& line) {
  auto at = line.find("text=\"");
  if (at == std::string::npos) return "";
  return line.substr(at + 6, line.find('"', at + 6) - at - 6);
}

TEST(SlotMachineLoopTest, MenuSpinAndHomeAgreeOnTheWalletEverywhere) {
  testing_support::TempDir data;
  std::string out = runGame(data.path.string(),
                            "seed 5\nload mainmenuscene\nwait 0.5\npress Canvas/SlotMachineButton\nwait 0.5\n"
                            "press Canvas/BetSizeButton\npress Canvas/BetSizeWindow/Card/Bet100\n"
                            "press Canvas/SpinButton\nwait 6\nprint Canvas/CreditText/Value\n"
                            // The turn's end shows the house interstitial; its close button comes after 2 s.
                            "press AdOverlay/Card/CloseButton\nwait 0.5\npress Canvas/HomeButton\nwait "
                            "0.6\nprint Canvas/Wallet/Value\nprint wallet\n"
                            "store get savedBalance\n");
  std::istringstream lines(out);
  std::string credit, menu, wallet, stored;
  std::getline(lines, credit);
  std::getline(lines, menu);
  std::getline(lines, wallet);
  std::getline(lines, stored);
  ASSERT_EQ(wallet.rfind("wallet ", 0), 0u) << out;
  std::string amount = wallet.substr(7);
  EXPECT_NE(amount, "900") << "the seeded spin wins";
  EXPECT_EQ(shownText(credit), "$" + amount);
  EXPECT_EQ(shownText(menu), amount);
  EXPECT_EQ(stored, "savedBalance " + amount);
}

TEST(SlotMachineLoopTest, TheStakeAndTheFaceChosenSurviveARestart) {
  testing_support::TempDir data;
  runGame(
      data.path.string(),
      "load slotmachinescene\nwait 0.5\npress Canvas/BetSizeButton\npress Canvas/BetSizeWindow/Card/Bet25\n"
      "press Canvas/BetOnButton\npress Canvas/BetOnWindow/Card/Face2\nquit\n");
  std::string out = runGame(data.path.string(),
                            "load slotmachinescene\nwait 0.5\nprint Canvas/BetText/Value\n"
                            "print Canvas/BetSizeButton/Value\nprint Canvas/BetOnButton/Face\n");
  EXPECT_NE(out.find("BetText/Value active=true text=\"$25\""), std::string::npos) << out;
  EXPECT_NE(out.find("BetSizeButton/Value active=true text=\"$25\""), std::string::npos) << out;
  EXPECT_NE(out.find("sprite=hukkum"), std::string::npos) << out;
}

}  // namespace

namespace {

// The computer-player table the same way: two turns, then home.
TEST(BankTableLoopTest, MenuTwoTurnsAndHomeAgreeOnTheWalletEverywhere) {
  testing_support::TempDir data;
  std::string out =
      runGame(data.path.string(),
              "seed 5\nload mainmenuscene\nwait 0.5\npress Canvas/MultiPlayerButton\nwait 4\n"
              "press Canvas/SlotHandle/SpinButton\nwait 7\n"
              // The first turn's end shows the house interstitial; its close button comes after 2 s.
              "press AdOverlay/Card/CloseButton\nwait 0.5\n"
              "press Canvas/SlotHandle/SpinButton\nwait 4\npress Canvas/SlotHandle/SpinButton\nwait 7\n"
              "print Canvas/TotalWin/Value\npress Canvas/SlotHandle/SpinButton\nwait 0.1\n"
              "print Canvas/Balance/Value\nprint state MP_GameStateManager\n"
              "press Canvas/HomeButton\nwait 0.6\nprint Canvas/Wallet/Value\nprint wallet\n"
              "store get savedBalance\n");
  std::istringstream lines(out);
  std::string total, bank, state, menu, wallet, stored;
  for (std::string* l : {&total, &bank, &state, &menu, &wallet, &stored})
    std::getline(lines, *l);
  ASSERT_EQ(wallet.rfind("wallet ", 0), 0u) << out;
  std::string amount = wallet.substr(7);
  EXPECT_NE(amount, "1000") << "two turns move the bank";
  EXPECT_EQ(shownText(bank), "$" + amount) << out;
  EXPECT_EQ(shownText(menu), amount);
  EXPECT_EQ(stored, "savedBalance " + amount);
  EXPECT_NE(shownText(total), "") << out;
}

}  // namespace
