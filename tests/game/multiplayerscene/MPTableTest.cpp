#include <algorithm>

#include "engine/audio/Audio.hpp"
#include "engine/base/Screen.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ads/WVAGR_GameStateManager.hpp"
#include "game/multiplayerscene/MPTableFixture.hpp"
#include "game/multiplayerscene/MP_SlotManager.hpp"
#include "game/multiplayerscene/MP_StaticVar.hpp"
#include "game/multiplayerscene/pieces/MP_AnimatedBetAmount.hpp"
#include "game/multiplayerscene/pieces/MP_BetAppearingLocationManager.hpp"
#include "game/multiplayerscene/pieces/MP_ResultShow.hpp"
#include "game/pieces/QuickPlay.hpp"

using game::MP_Manager;
using game::MPGameState;
using testing_support::MPTableTest;

namespace {

TEST_F(MPTableTest, AWholeTurnSeatsBetsSpinsAndSettlesTheBank) {
  open(720);  // a cap of 20 a stake
  EXPECT_EQ(text(kSpin + std::string("/Label")), "Betting");
  EXPECT_EQ(why(kSpin), "not interactable");
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(seat(i).playersBalance, 5000);
    EXPECT_EQ(text("Canvas/Seat" + std::to_string(i) + "/Joined"),
              seat(i).mP_PlayerProfile.playerName + " Joined!");
  }
  scriptBets({on(0, 10), on(1, 12), split(2, 3, 16), on(0, 9), split(4, 5, 20)});
  until(MPGameState::BETTING);
  EXPECT_EQ(text(kSpin + std::string("/Label")), "Betting..");
  until(MPGameState::ALLOW_SPIN);
  EXPECT_EQ(text(kSpin + std::string("/Label")), "Spin");
  EXPECT_EQ(seat(2).playersBetAmount, (std::array<int, 6>{0, 0, 8, 8, 0, 0}));
  EXPECT_EQ(seat(2).playersBalance, 5000 - 16);
  // Seat 4 bet on two faces: only its second chip allowed the spin.
  EXPECT_FALSE(at("Canvas/Chip4_4").getComponent<game::MP_AnimatedBetAmount>()->allowSpinFlag);
  EXPECT_TRUE(at("Canvas/Chip4_5").getComponent<game::MP_AnimatedBetAmount>()->allowSpinFlag);
  EXPECT_EQ(text("Canvas/Chip0_0/Amount"), "10");
  scriptReels({0, 0, 0, 1, 2, 4});  // face 0 on three reels, the others once or never
  press(kSpin);
  EXPECT_EQ(state(), MPGameState::SPINNING);
  EXPECT_EQ(why("Canvas/HomeButton"), "not interactable");
  until(MPGameState::GAMEOVER);
  EXPECT_EQ(MP_Manager::finalResult(), (std::array<int, 6>{3, 1, 1, 0, 1, 0}));
  // The bank pays face 0 three times each stake (57) and keeps the rest (12 + 16 + 20 = 48).
  EXPECT_EQ(text("Canvas/TotalWin/Value"), "$48");
  EXPECT_EQ(text("Canvas/TotalLost/Value"), "$57");
  EXPECT_EQ(text("Canvas/NetWin/Value"), "$0") << "never below zero";
  EXPECT_EQ(wallet(), 720 - 9);
  EXPECT_EQ(stored(), 711);
  EXPECT_EQ(text("Canvas/Balance/Value"), "$720") << "the label waits for the next turn";
  EXPECT_TRUE(at("Canvas/GameOverText").activeSelf());
  EXPECT_EQ(text(kSpin + std::string("/Label")), "New Game");
  EXPECT_EQ(text("Canvas/Seat0/Win/Value"), "+30");
  EXPECT_EQ(seat(0).playersBalance, 5000 - 10 + 40) << "thirty won and the stake back";
  EXPECT_FALSE(at("Canvas/Seat1/Win").activeSelf());
  // The next turn: the labels clear, the chips go and the balance label catches up.
  scriptBets({on(0, 10), on(0, 10), on(0, 10), on(0, 10), on(0, 10)});
  engine::Ref<engine::GameObject> oldChip(find("Canvas/Chip0_0"));
  press(kSpin);
  EXPECT_EQ(text("Canvas/Balance/Value"), "$711");
  EXPECT_EQ(text("Canvas/TotalLost/Value"), "$0");
  EXPECT_FALSE(at("Canvas/GameOverText").activeSelf());
  frames(1);
  EXPECT_FALSE(oldChip) << "the last turn's chips are gone";
}

// Once the last reel stops the outcome reads at a glance: the faces seen on two or more reels
// framed with their count and the others dimmed, the chips on losing faces gone to the bank, a
// winning seat's "+N" under its balance (its portrait and name in sight), and the bank's signed
// result beside its label, which itself waits for "New Game".
TEST_F(MPTableTest, TheOutcomeShowsOnTheFacesTheChipsTheSeatsAndTheBank) {
  open(720);
  playTurn({on(0, 10), on(1, 12), split(2, 3, 16), on(0, 9), split(4, 5, 20)}, {0, 0, 0, 1, 2, 4});
  const auto& counts = MP_Manager::finalResult();
  for (int f = 0; f < 6; ++f) {
    SCOPED_TRACE("face " + std::to_string(f));
    bool pays = counts[size_t(f)] >= 2;
    EXPECT_EQ(at("Canvas/FaceFrame" + std::to_string(f)).activeSelf(), pays);
    auto* face = at("Board/FaceArea" + std::to_string(f) + "/Face").getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(face->color().r, pays ? 1.0f : game::MP_ResultShow::kDimmedFace.r);
  }
  EXPECT_EQ(text("Canvas/FaceFrame0/Count"), "\u00d73");
  waitSeconds(game::MP_ResultShow::kSlideSeconds + 0.1);
  EXPECT_TRUE(at("Canvas/Chip0_0").activeSelf()) << "a winning chip stays";
  for (const char* lost : {"Canvas/Chip1_1", "Canvas/Chip2_2", "Canvas/Chip2_3", "Canvas/Chip4_4"}) {
    SCOPED_TRACE(lost);
    ASSERT_NE(find(lost), nullptr);
    EXPECT_FALSE(at(lost).activeSelf()) << "taken in by the bank";
  }
  EXPECT_EQ(text("Canvas/Balance/Result"), "\u22129") << "paid 57, kept 48";
  EXPECT_EQ(text("Canvas/Balance/Value"), "$720") << "the label itself waits for the next turn";
  EXPECT_TRUE(at("Canvas/Seat0/Win").activeSelf());
  EXPECT_FALSE(at("Canvas/Seat0/Joined").activeSelf()) << "the win takes the joining line";
  engine::Rect win = at("Canvas/Seat0/Win/Value").getComponent<engine::RectTransform>()->screenRect();
  for (const char* part : {"Canvas/Seat0/Picture", "Canvas/Seat0/Name"}) {
    engine::Rect r = at(part).getComponent<engine::RectTransform>()->screenRect();
    EXPECT_FALSE(win.x < r.x + r.w && r.x < win.x + win.w && win.y < r.y + r.h && r.y < win.y + win.h)
        << part;
  }
  scriptBets({on(0, 10), on(0, 10), on(0, 10), on(0, 10), on(0, 10)});
  press(kSpin);  // New Game
  for (int f = 0; f < 6; ++f)
    EXPECT_FALSE(at("Canvas/FaceFrame" + std::to_string(f)).activeSelf());
  EXPECT_FALSE(at("Canvas/Balance/Result").activeSelf());
  EXPECT_TRUE(at("Canvas/Seat0/Joined").activeSelf());
}

// At or below the bank's hundred, the button says why a press offers the reward window.
// The bank's signed result reads in the open on every screen: no button's tap area reaches it.
TEST_F(MPTableTest, TheBanksSignedResultStandsClearOfEveryButton) {
  const std::pair<int, int> sizes[] = {{1080, 2340}, {1170, 2532}, {720, 1280}, {2532, 1170},
                                       {1920, 1080}, {1536, 2048}, {2048, 1536}};
  for (auto [w, h] : sizes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    open(720, w, h);
    playTurn({on(0, 10), on(1, 12), on(2, 8), on(0, 9), on(4, 20)}, {0, 0, 0, 1, 2, 4});
    ASSERT_TRUE(at("Canvas/Balance/Result").activeInHierarchy());
    const engine::Rect r = at("Canvas/Balance/Result").getComponent<engine::RectTransform>()->screenRect();
    for (engine::Component* c : engine::World::get().allComponents()) {
      auto* b = dynamic_cast<engine::Button*>(c);
      if (!b || !b->isActiveAndEnabled()) continue;
      const engine::Rect a = engine::EventSystem::tapArea(b->gameObject());
      const bool apart =
          a.w <= 0 || a.x >= r.x + r.w || r.x >= a.x + a.w || a.y >= r.y + r.h || r.y >= a.y + a.h;
      EXPECT_TRUE(apart) << b->gameObject().path() << " reaches the bank's result";
    }
  }
}

TEST_F(MPTableTest, TheSpinButtonSaysWhyTheBankCannotPlay) {
  open(720);
  frames(1);
  EXPECT_FALSE(at(kSpin + std::string("/Need")).activeSelf());
  game::StaticVar_Global::setCurrentBalance(100);
  frames(1);
  EXPECT_TRUE(at(kSpin + std::string("/Need")).activeSelf());
  EXPECT_EQ(text(kSpin + std::string("/Need")), "The bank needs more than $100");
  game::StaticVar_Global::setCurrentBalance(101);
  frames(1);
  EXPECT_FALSE(at(kSpin + std::string("/Need")).activeSelf());
}

// Laid out inside the felt at every size: the seats, the lever clear of the rail, and chip amounts
// that read on a small phone.
TEST_F(MPTableTest, SeatsLeverAndChipsStayOnTheFeltAndRead) {
  for (auto [w, h] : {std::pair{720, 1280}, {1080, 1920}, {1536, 2048}, {1920, 1080}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    open(720, w, h);
    scriptBets({on(0, 10), on(1, 12), on(2, 150), on(3, 9), on(4, 20)});
    until(MPGameState::ALLOW_SPIN);
    auto* cam = engine::Camera::main();
    // The felt: the picture's inner rectangle, 40 px in from each side (of 1500 by 2400 upright,
    // of 2540 by 1600 laid out wide), on the table as drawn (it grows on a tall screen).
    auto* rink = at("Board").getComponent<engine::SpriteRenderer>();
    const bool wide = rink->sprite() == "mp_table_wide";
    EXPECT_EQ(wide, w > h);
    engine::Vec2 e = rink->extents();
    float fx = e.x * (wide ? 2460.0f / 2540 : 1420.0f / 1500),
          fy = e.y * (wide ? 1520.0f / 1600 : 2320.0f / 2400);
    engine::Vec3 c = rink->centre();
    engine::Vec3 a = cam->worldToScreenPoint({c.x - fx, c.y + fy, 0}),
                 b = cam->worldToScreenPoint({c.x + fx, c.y - fy, 0});
    engine::Rect felt{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    auto inside = [&](const engine::Rect& r) {
      return r.x >= felt.x - 1 && r.y >= felt.y - 1 && r.x + r.w <= felt.x + felt.w + 1 &&
             r.y + r.h <= felt.y + felt.h + 1;
    };
    auto rect = [&](const std::string& path) {
      return at(path).getComponent<engine::RectTransform>()->screenRect();
    };
    for (int i = 0; i < 5; ++i)
      EXPECT_TRUE(inside(rect("Canvas/Seat" + std::to_string(i)))) << "seat " << i;
    engine::Rect lever = rect("Canvas/SlotHandle/Lever");
    EXPECT_TRUE(inside(lever));
    for (const char* label : {"Canvas/TotalWin", "Canvas/NetWin", "Canvas/TotalLost"}) {
      engine::Rect r = rect(label);
      EXPECT_GE(r.y, lever.y + lever.h) << "the lever stays under " << label;
    }
    if (w == 720) {
      auto* amount = at("Canvas/Chip2_2/Amount").getComponent<engine::Text>();
      float scale = amount->rectTransform()->canvasScale();
      EXPECT_GE(amount->fontSize() * scale, 16.0f) << "the chip amount's drawn size";
    }
  }
}

// The seats follow their board points when the window is resized, mid-turn included, and the
// turn goes on.
TEST_F(MPTableTest, SeatedPlayersFollowAResize) {
  open(720, 1080, 1920);
  scriptBets({on(0, 10), on(0, 10), on(0, 10), on(0, 10), on(0, 10)});
  until(MPGameState::ALLOW_SPIN);
  for (auto [w, h] : {std::pair{1920, 1080}, {720, 1280}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    engine::Screen::setSize(w, h);
    frames(1);
    for (int i = 0; i < 5; ++i) {
      engine::Vec3 spot = engine::Camera::main()->worldToScreenPoint(
          at("Board/SeatSpot" + std::to_string(i)).transform().position());
      engine::Vec2 p =
          at("Canvas/Seat" + std::to_string(i)).getComponent<engine::RectTransform>()->screenPosition();
      EXPECT_NEAR(p.x, spot.x, 1) << "seat " << i;
      EXPECT_NEAR(p.y, spot.y, 1) << "seat " << i;
    }
  }
  scriptReels({0, 0, 1, 2, 3, 4});
  press(kSpin);
  until(MPGameState::GAMEOVER);
}

TEST_F(MPTableTest, AHundredCoinsOfferTheRewardAndOneMoreActs) {
  open(720);
  scriptBets({on(0, 10), on(0, 10), on(0, 10), on(0, 10), on(0, 10)});
  until(MPGameState::ALLOW_SPIN);
  game::StaticVar_Global::setCurrentBalance(100);
  press(kSpin);
  EXPECT_EQ(state(), MPGameState::ALLOW_SPIN);
  EXPECT_TRUE(at("Canvas/WatchAndGetRewardWindow/Panel").activeSelf());
  EXPECT_EQ(engine::Analytics::describe(engine::Analytics::events().back()),
            "WatchVideoAndGetReward/showAd=MP");
  EXPECT_EQ(text(kSpin + std::string("/Label")), "Spin");
  press("Canvas/WatchAndGetRewardWindow/Panel/Card/NoThanksButton");
  waitSeconds(0.5);
  game::StaticVar_Global::setCurrentBalance(101);
  scriptReels({0, 1, 2, 3, 4, 5});
  press(kSpin);
  EXPECT_EQ(state(), MPGameState::SPINNING);
}

// Seats size their stakes from the bank's wallet: a cap of wallet / 36 above 100 coins, 11 at or
// below; a player at or below the cap stakes up to its balance, at 10 or less it stakes all.
TEST_F(MPTableTest, TheBettingRuleSizesStakesFromTheWallet) {
  struct Case {
    const char* what;
    int32_t wallet;
    int balance;
    std::vector<int> draws;
    std::array<int, 6> stakes;
  };
  const Case cases[] = {
      {"cap 11, one face", 100, 5000, {2, 2, 4, 0}, {0, 0, 4, 0, 0, 0}},
      {"cap 11, the highest", 100, 5000, {2, 2, 11, 0}, {0, 0, 11, 0, 0, 0}},
      {"cap 11, split", 100, 5000, {1, 3, 5, 2}, {0, 2, 0, 2, 0, 0}},
      {"cap 20 (720), from 9", 720, 5000, {5, 5, 9, 0}, {0, 0, 0, 0, 0, 9}},
      {"cap 20, split 20", 720, 5000, {0, 4, 20, 2}, {10, 0, 0, 0, 10, 0}},
      {"cap 20, same face twice is one stake", 720, 5000, {3, 3, 14, 2}, {0, 0, 0, 14, 0, 0}},
      {"11 coins at cap 11", 100, 11, {4, 1}, {0, 0, 0, 0, 1, 0}},
      {"11 coins, all of them", 100, 11, {4, 11}, {0, 0, 0, 0, 11, 0}},
      {"10 coins go on one face", 720, 10, {3}, {0, 0, 0, 10, 0, 0}},
  };
  open(720);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::StaticVar_Global::setCurrentBalance(c.wallet);
    game::MP_Player& p = seat(0);
    p.playersBalance = c.balance;
    engine::Random::clearScript();
    for (int d : c.draws)
      engine::Random::script({d});
    p.setPlayersBetAmount();
    EXPECT_EQ(p.playersBetAmount, c.stakes);
  }
}

TEST_F(MPTableTest, ASeatWhoseStakesComeOutAsNothingPassesItsTurn) {
  open(150);  // a cap of 4: a stake of 1 split over two faces is nothing
  scriptBets({on(0, 3), split(0, 1, 1), on(2, 4), on(3, 4), split(4, 5, 1)});
  until(MPGameState::BETTING);
  frames(1);
  until(MPGameState::ALLOW_SPIN, 3);
  EXPECT_EQ(seat(1).getPlayersTotalBetAmount(), 0);
  EXPECT_EQ(seat(4).getPlayersTotalBetAmount(), 0);
  EXPECT_EQ(find("Canvas/Chip1_0"), nullptr);
  EXPECT_NE(find("Canvas/Chip2_2"), nullptr) << "seat 2 bet in seat 1's place";
  EXPECT_EQ(game::MP_PlayersManager::totalNumberOfPlayersBet(), 4)
      << "seat 4 passed too, and spinning came at once";
}

TEST_F(MPTableTest, NoFaceOnTwoReelsLetsTheBankKeepEveryStake) {
  open(720);
  playTurn({on(0, 10), on(1, 11), split(2, 3, 12), on(4, 13), on(5, 14)}, {0, 1, 2, 3, 4, 5});
  EXPECT_EQ(text("Canvas/TotalWin/Value"), "$60");
  EXPECT_EQ(text("Canvas/NetWin/Value"), "$60");
  EXPECT_EQ(text("Canvas/TotalLost/Value"), "$0");
  EXPECT_EQ(wallet(), 780);
  for (int i = 0; i < 5; ++i)
    EXPECT_FALSE(at("Canvas/Seat" + std::to_string(i) + "/Win").activeSelf());
}

// A chip already on its spot lands on its first update: the next seat bets at once.
TEST_F(MPTableTest, AChipThatStartsOnItsSpotActsAtOnce) {
  open(720);
  auto& manager = *at("MP_PlayersManager").getComponent<game::MP_PlayersManager>();
  engine::GameObject* chip = engine::instantiate(manager.betAmountTemplate, find("Canvas"));
  auto* a = chip->getComponent<game::MP_AnimatedBetAmount>();
  a->mP_PlayersManager = &manager;
  a->betOfPlayerId = 1;
  a->isFirstBetOfThePlayer = true;
  a->finalPosition = chip->getComponent<engine::RectTransform>()->screenPosition();
  game::MP_PlayersManager::totalNumberOfPlayersBet() = 1;
  engine::Random::script({2, 2, 15, 0});  // seat 2's stake
  frames(1);
  EXPECT_FALSE(a->isActiveAndEnabled()) << "landed";
  EXPECT_EQ(game::MP_PlayersManager::totalNumberOfPlayersBet(), 2);
  EXPECT_EQ(seat(2).playersBetAmount[2], 15);
  EXPECT_NE(find("Canvas/Chip2_2"), nullptr);
}

TEST_F(MPTableTest, FiveStakesOnOneFaceTakeItsSpotsInOrder) {
  open(720);
  scriptBets({on(2, 10), on(2, 11), on(2, 12), on(2, 13), on(2, 14)});
  until(MPGameState::ALLOW_SPIN);
  auto* cam = engine::Camera::main();
  for (int s = 0; s < 5; ++s) {
    auto* spot = find("Board/FaceArea2/Spot" + std::to_string(s));
    engine::Vec3 p = cam->worldToScreenPoint(spot->transform().position());
    auto* chip = at("Canvas/Chip" + std::to_string(s) + "_2").getComponent<game::MP_AnimatedBetAmount>();
    EXPECT_NEAR(chip->finalPosition.x, p.x, 0.5f) << "seat " << s;
    EXPECT_NEAR(chip->finalPosition.y, p.y, 0.5f) << "seat " << s;
    EXPECT_FALSE(chip->isActiveAndEnabled()) << "landed";
  }
}

TEST_F(MPTableTest, OnlyTheSixthRevealEndsTheTurnAndOneFaceOnAllSixPaysSixTimes) {
  open(720);
  scriptBets({on(3, 10), on(0, 10), on(1, 10), on(3, 5 + 5), on(5, 10)});
  until(MPGameState::ALLOW_SPIN);
  scriptReels({3, 3, 3, 3, 3, 3});
  press(kSpin);
  int gameOvers = 0;
  struct Counter {
    int* n;
    void on() {
      if (game::MP_GameStateManager::Instance().gameState() == MPGameState::GAMEOVER) ++*n;
    }
  } counter{&gameOvers};
  auto& hub = game::MP_GameStateManager::Instance();
  hub.subscribe({&counter, &Counter::on});
  waitSeconds(3.75);  // the sixth reel has stopped; its reveal is still dropping
  EXPECT_EQ(state(), MPGameState::SPINNING);
  EXPECT_EQ(game::MP_SlotManager::totalSpinCompleted(), 5);
  until(MPGameState::GAMEOVER);
  frames(2);
  hub.unsubscribe({&counter, &Counter::on});
  EXPECT_EQ(gameOvers, 1);
  EXPECT_EQ(game::MP_SlotManager::totalSpinCompleted(), 0);
  EXPECT_EQ(MP_Manager::finalResult(), (std::array<int, 6>{0, 0, 0, 6, 0, 0}));
  // Face 3 carries 20 coins: the bank pays 120 and keeps 30.
  EXPECT_EQ(text("Canvas/TotalLost/Value"), "$120");
  EXPECT_EQ(wallet(), 720 + 30 - 120);
  EXPECT_EQ(text("Canvas/Seat0/Win/Value"), "+60");
}

TEST_F(MPTableTest, WithQuickPlayTheChipsFlyInAFifthOfASecondAndTheReelsStopTogether) {
  game::QuickPlay::setOn(true);
  open(720);
  scriptBets({on(3, 10), on(0, 10), on(1, 10), on(3, 10), on(5, 10)});
  until(MPGameState::BETTING);
  auto* first = at("Canvas/Chip0_3").getComponent<game::MP_AnimatedBetAmount>();
  ASSERT_TRUE(first->isActiveAndEnabled()) << "in flight";
  waitSeconds(0.2);
  frames(1);
  EXPECT_FALSE(first->isActiveAndEnabled()) << "landed within a fifth of a second";
  until(MPGameState::ALLOW_SPIN);
  scriptReels({3, 0, 1, 3, 5, 2});
  engine::Audio::clearPlayed();
  press(kSpin);
  waitSeconds(1.2);
  frames(1);
  for (int r = 0; r < 6; ++r)
    EXPECT_NE(find("Board/Result" + std::to_string(r)), nullptr)
        << "reel " << r << " stopped with the others";
  until(MPGameState::GAMEOVER);
  EXPECT_EQ(MP_Manager::reelFaces(), (std::array<int, 6>{3, 0, 1, 3, 5, 2})) << "drawn left to right";
}

TEST_F(MPTableTest, SixCoinsOnAFaceSeenThreeTimesWinEighteen) {
  open(720);
  seat(0).playersBalance = 15;  // below the cap: a stake of 1 to 15 on one face
  engine::Random::script({1, 6});
  scriptBets({on(0, 10), on(0, 10), on(0, 10), on(0, 10)});
  until(MPGameState::ALLOW_SPIN);
  EXPECT_EQ(seat(0).playersBetAmount[1], 6);
  scriptReels({1, 1, 1, 0, 2, 3});
  press(kSpin);
  until(MPGameState::GAMEOVER);
  EXPECT_EQ(text("Canvas/Seat0/Win/Value"), "+18");
  EXPECT_EQ(seat(0).playersBalance, 15 - 6 + 24);
}

TEST_F(MPTableTest, TwoPoorSeatsAreReplacedAndTheBettingWaitsForBothNewcomers) {
  open(720);
  playTurn({on(0, 10), on(0, 10), on(0, 10), on(0, 10), on(0, 10)}, {1, 2, 3, 4, 5, 1});
  seat(1).playersBalance = 9;
  seat(3).playersBalance = 0;
  seat(2).playersBalance = 10;  // ten is enough to stay
  std::string leaving1 = seat(1).mP_PlayerProfile.playerName;
  engine::Random::script({7000, 8000});  // the newcomers' purses
  press(kSpin);
  EXPECT_EQ(state(), MPGameState::SETPLAYERS);
  EXPECT_EQ(why(kSpin), "not interactable") << "locked while the seats fill";
  EXPECT_EQ(text(kSpin + std::string("/Label")), "New Game");
  EXPECT_NE(find("Canvas/Seat1Leaving"), nullptr);
  EXPECT_EQ(seat(1).playersBalance, 7000);
  EXPECT_EQ(seat(3).playersBalance, 8000);
  EXPECT_NE(seat(1).mP_PlayerProfile.playerName, leaving1);
  EXPECT_EQ(seat(2).playersBalance, 10);
  scriptBets({on(0, 10), on(0, 10), {0, 0, 0, 0}, on(0, 10), on(0, 10)});
  waitSeconds(0.45);
  EXPECT_EQ(state(), MPGameState::SETPLAYERS) << "the newcomers are still walking in";
  waitSeconds(0.1);
  EXPECT_EQ(find("Canvas/Seat1Leaving"), nullptr) << "walked out in half a second";
  until(MPGameState::BETTING, 1);
  EXPECT_EQ(game::MP_StaticVar::counterPlayersInFinalPosition(), 5);
}

TEST_F(MPTableTest, TheRosterOrderStartsAtItsSecondEntryAndComesRound) {
  open(720);
  auto& manager = *at("MP_PlayersManager").getComponent<game::MP_PlayersManager>();
  // The seated order of a visit: entry 1 of the shuffled roster first.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(seat(i).mP_PlayerProfile.playerName,
              manager.mP_PlayerProfiles[size_t(manager.randomizePlayerInt[size_t(i + 1)])].playerName);
  // A roster of five: entries 1, 2, 3, 4, 0, then 1 again.
  manager.mP_PlayerProfiles.resize(5);
  manager.randomizePlayerInt = {4, 3, 2, 1, 0};
  manager.randomPlayerCounter = 0;
  std::vector<std::string> seated;
  for (int k = 0; k < 6; ++k) {
    manager.addPlayers(k % 5);
    seated.push_back(
        manager.players[size_t(k % 5)]->getComponent<game::MP_Player>()->mP_PlayerProfile.playerName);
  }
  const auto& r = manager.mP_PlayerProfiles;
  EXPECT_EQ(seated, (std::vector<std::string>{r[3].playerName, r[2].playerName, r[1].playerName,
                                              r[0].playerName, r[4].playerName, r[3].playerName}));
}

TEST_F(MPTableTest, ShuffleArrayIsAUniformPermutationFromTheGamesRandomSource) {
  std::vector<int> a = {0, 1, 2, 3};
  engine::Random::script({0, 0, 0, 0});
  game::MP_StaticVar::ShuffleArray(a);
  EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 0})) << "each pass swaps entry k with the last unshuffled";
  // Seeded twice, a visit's order repeats.
  std::vector<int> first(14), second(14);
  for (int i = 0; i < 14; ++i)
    first[size_t(i)] = second[size_t(i)] = i;
  engine::Random::seed(5);
  game::MP_StaticVar::ShuffleArray(first);
  engine::Random::seed(5);
  game::MP_StaticVar::ShuffleArray(second);
  EXPECT_EQ(first, second);
}

// Stakes are capped by the wallet, but a player with ten coins or fewer stakes them all: on a
// small wallet the bank can owe more than it has.
TEST_F(MPTableTest, ABankThatPaysMoreThanItHasGoesBelowZeroAndIsOfferedTheReward) {
  open(150);  // a cap of 4
  for (int i = 0; i < 5; ++i)
    seat(i).playersBalance = 10;
  engine::Random::script({0, 0, 0, 0, 0});  // each puts all ten on face 0
  until(MPGameState::ALLOW_SPIN);
  scriptReels({0, 0, 0, 0, 0, 0});
  press(kSpin);
  until(MPGameState::GAMEOVER);
  EXPECT_EQ(wallet(), 150 - 300);
  EXPECT_EQ(stored(), -150) << "saved so";
  press(kSpin);
  EXPECT_TRUE(at("Canvas/WatchAndGetRewardWindow/Panel").activeSelf());
  EXPECT_EQ(state(), MPGameState::GAMEOVER);
  EXPECT_EQ(text("Canvas/Balance/Value"), "$-150") << "refreshed as the window opens";
}

// Leaving and coming back as every table does is in EveryTableTest; the reels' counts are the bank's own.
TEST_F(MPTableTest, ComingBackKeepsTheLastReelCountsUntilTheNextTurnMaySpin) {
  open(720);
  playTurn({on(0, 10), on(0, 10), on(0, 10), on(0, 10), on(0, 10)}, {1, 1, 3, 4, 5, 1});
  press("Canvas/HomeButton");
  frames(2);
  load("multiplayerscene");
  EXPECT_EQ(MP_Manager::finalResult()[1], 3) << "kept until the next turn may spin";
  scriptBets({on(0, 10), on(0, 10), on(0, 10), on(0, 10), on(0, 10)});
  until(MPGameState::ALLOW_SPIN);
  EXPECT_EQ(MP_Manager::finalResult(), (std::array<int, 6>{}));
}

// The manager is subscribed before the players (EveryTableTest), so a turn with nobody to replace
// still clears the bank's labels before the betting.
TEST_F(MPTableTest, ATurnWithNobodyToReplaceStillClearsTheBanksLabels) {
  open(720);
  playTurn({on(0, 10), on(0, 10), on(0, 10), on(0, 10), on(0, 10)}, {2, 2, 3, 4, 5, 1});
  ASSERT_NE(text("Canvas/TotalWin/Value"), "$0");
  scriptBets({on(0, 10), on(0, 10), on(0, 10), on(0, 10), on(0, 10)});
  press(kSpin);
  EXPECT_EQ(state(), MPGameState::BETTING) << "nobody to replace";
  EXPECT_EQ(text("Canvas/TotalLost/Value"), "$0");
  EXPECT_EQ(text("Canvas/NetWin/Value"), "$0");
}

// A coin's payment is in EveryTableTest; here, a state that pays nothing still refreshes the label.
TEST_F(MPTableTest, EveryRewardStateRefreshesTheBalance) {
  open(720);
  game::StaticVar_Global::setCurrentBalance(50);
  game::WVAGR_GameStateManager::Instance().SetGameState(game::RewardVideoGameState::IDLE);
  EXPECT_EQ(text("Canvas/Balance/Value"), "$50");
}

// A storm of resizes while the seats place their stakes: the betting takes the time it takes on a
// still screen, and every chip lands on its spot where the last size put it.
TEST_F(MPTableTest, AResizeStormNeverSlowsTheBettingNorLandsAChipAstray) {
  auto bettingFrames = [&](bool storm) {
    open();
    int n = 0;
    for (; n < 600 && state() != game::MPGameState::ALLOW_SPIN; ++n) {
      if (storm) engine::Screen::setSize(1080 + (n % 7) * 80, 1920 + (n % 5) * 120);
      frames(1);
    }
    return n;
  };
  const int still = bettingFrames(false);
  const int stormy = bettingFrames(true);
  EXPECT_LT(still, 600);
  EXPECT_NEAR(stormy, still, 2) << "frames from the start to the betting's end";
  engine::Screen::setSize(1080, 1920);
  frames(2);
  int chips = 0;
  for (const auto& g : at("Canvas").children()) {
    auto* chip = g->getComponent<game::MP_AnimatedBetAmount>();
    if (!chip) continue;
    ++chips;
    auto* rt = chip->gameObject().getComponent<engine::RectTransform>();
    ASSERT_NE(rt, nullptr);
    ASSERT_TRUE(chip->landingSpot.get());
    engine::Vec2 spot = game::MP_BetAppearingLocationManager::onScreen(*chip->landingSpot.get());
    EXPECT_NEAR(rt->screenPosition().x, spot.x, 60) << chip->gameObject().name;
    EXPECT_NEAR(rt->screenPosition().y, spot.y, 60) << chip->gameObject().name;
  }
  EXPECT_GT(chips, 4);
}

}  // namespace
