// Feedback on every tap and the desktop keys, on the classic table.
#include <algorithm>

#include "app/Screenshot.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/playscene/PlaySceneFixture.hpp"
#include "game/playscene/betamountbutton/PlayScene_PlaceYourBetDialogBox.hpp"
#include "support/Png.hpp"

namespace {

using engine::EventSystem;
using Key = engine::EventSystem::Key;
using game::PlaySceneGameState;

// Drives the classic table by taps and keys and checks what the player gets back: the pressed
// tint, the click sound, the stake dialog and the state of the game. Each test opens the table
// with 1000 in the wallet, acts through EventSystem or the fixture's press, then reads the result
// from the scene, the list of played sounds or the wallet. Scene objects are found by path, so
// renaming one in the scene breaks the tests that look it up.
class TableKeysTest : public testing_support::PlaySceneTest {
 protected:
  // The tint the spin button's picture is drawn with.
  engine::Color spinTint() {
    // Compares object addresses, so only a graphic on the button object itself matches, not one on
    // a child.
    for (auto& item : engine::collectInterface())
      if (&item.graphic->gameObject() == &at("Canvas/SpinButton")) return item.tint;
    return {};
  }
  // A running total since the list was last cleared, so a tap that makes no sound leaves the
  // number as it was.
  int clicks() {
    auto& p = engine::Audio::played();
    return int(std::count_if(p.begin(), p.end(), [](auto& s) { return s.clip == "click"; }));
  }
  engine::Vec2 centre(const std::string& path) {
    return at(path).getComponent<engine::RectTransform>()->screenRect().centre();
  }
  bool dialogOpen() { return at("Canvas/PlaceYourBet").activeSelf(); }
};

TEST_F(TableKeysTest, AHeldButtonIsDrawnPressedUntilTheFingerComesUp) {
  open(1000);
  // Spin cannot be pressed with nothing staked, so the stake has to come first.
  stake(0, 10);
  engine::Color resting = spinTint();
  // Down and up are sent apart so that the tint can be read in between.
  EventSystem::pointerDown(centre("Canvas/SpinButton"));
  engine::Color held = spinTint();
  EXPECT_LT(held.r, resting.r);
  EXPECT_EQ(held.a, 1.0f) << "darker, not see-through";
  EventSystem::pointerUp(centre("Canvas/SpinButton"));
  EXPECT_EQ(state(), PlaySceneGameState::SPINNING);
}

TEST_F(TableKeysTest, EveryTapThatActsClicksAndNoOther) {
  open(1000);
  // Drops whatever was played while the table opened, so the counts below start from zero.
  engine::Audio::clearPlayed();
  press(face(0));
  EXPECT_EQ(clicks(), 1);
  press(preset(10));
  EXPECT_EQ(clicks(), 2);
  auto c = centre("Canvas/Bet2XButton");  // not interactable before a throw
  EventSystem::pointerDown(c);
  EventSystem::pointerUp(c);
  EXPECT_EQ(clicks(), 2);
}

TEST_F(TableKeysTest, TheStakeDialogClosesOnEscapeOrATapOutsideAsAnEmptyOk) {
  open(1000);
  // Both rounds share one table, so the second relies on the first leaving the dialog closed and
  // the wallet at 1000.
  for (bool escape : {true, false}) {
    SCOPED_TRACE(escape ? "Escape" : "tap outside");
    press(face(2));
    ASSERT_TRUE(dialogOpen());
    // Typed but never confirmed: the wallet check below shows that closing throws the 40 away.
    at("Canvas/PlaceYourBet/Card/CustomAmount").getComponent<engine::InputField>()->setText("40");
    if (escape) {
      EXPECT_TRUE(EventSystem::key(Key::Escape));
    } else {
      engine::Rect card = at("Canvas/PlaceYourBet/Card").getComponent<engine::RectTransform>()->screenRect();
      // Halfway across the card but 20 beyond its edge in y, so the tap misses the card by height
      // alone.
      engine::Vec2 outside{card.x + card.w / 2, card.y - 20};
      EventSystem::pointerDown(outside);
      EventSystem::pointerUp(outside);
    }
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(state(), PlaySceneGameState::BET_AMOUNT_BUTTON_CLICKED);
    EXPECT_EQ(wallet(), 1000) << "nothing typed is staked";
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "playscene")
        << "Escape closed the dialog, not the table";
  }
}

TEST_F(TableKeysTest, DesktopKeysPressWhatATapWould) {
  open(1000);
  EXPECT_FALSE(EventSystem::key(Key::Space)) << "nothing staked: spin cannot be pressed";
  EXPECT_TRUE(EventSystem::key(Key::Digit4));
  ASSERT_TRUE(dialogOpen());
  EXPECT_EQ(game::PlayScene_PlaceYourBetDialogBox::betButtonClickedID(), 3) << "key 4 is the fourth face";
  EXPECT_FALSE(EventSystem::key(Key::Space)) << "spin lies under the dialog";
  // Stakes 10 on the fourth face and takes the dialog away, which frees spin for the next Space.
  press(preset(10));
  // Set before the key that starts the throw; 3, the staked face, comes twice.
  engine::Random::script({3, 3, 1, 2, 4, 5});
  EXPECT_TRUE(EventSystem::key(Key::Space));
  EXPECT_EQ(state(), PlaySceneGameState::SPINNING);
  EXPECT_FALSE(EventSystem::key(Key::Escape)) << "home cannot be pressed during a throw";
  finishTurn();
  engine::Random::script({1, 2, 3, 4, 5, 0});
  EXPECT_TRUE(EventSystem::key(Key::Return)) << "Enter replays";
  EXPECT_EQ(state(), PlaySceneGameState::SPINNING);
  finishTurn();
  EXPECT_TRUE(EventSystem::key(Key::Escape));
  frames(1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "mainmenuscene");
}

TEST_F(TableKeysTest, TheStakeDialogPopsInWithinAFifthOfASecond) {
  open(1000);
  press(face(1));
  auto& card = at("Canvas/PlaceYourBet/Card").transform();
  EXPECT_LT(card.localScale().x, 1.0f);
  waitSeconds(0.2);
  EXPECT_FLOAT_EQ(card.localScale().x, 1.0f);
}

TEST_F(TableKeysTest, TheStakeDialogPopsOutWhileTheTableTakesTapsAtOnce) {
  open(1000);
  press(face(1));
  // Longer than the 0.2 s pop-in, so the first shot shows the card at full size.
  waitSeconds(0.3);
  // Measured while the dialog is open, then the same pixel is sampled in all three shots.
  engine::Vec2 middle = centre("Canvas/PlaceYourBet/Card");
  auto shotAt = [&](const std::string& name) {
    std::string file = (dataDir / name).string();
    EXPECT_EQ(app::saveScreenshot(file), "");
    return testing_support::Png(file).atScreen(middle.x, middle.y);
  };
  auto open = shotAt("open.png");
  EXPECT_TRUE(EventSystem::key(Key::Escape));
  EXPECT_FALSE(dialogOpen()) << "closed at once";
  EXPECT_EQ(why(face(2)), "") << "the table takes taps at once";
  frames(2);
  auto closing = shotAt("closing.png");
  waitSeconds(0.2);
  auto closed = shotAt("closed.png");
  // Sums the differences of the three colour channels: (200, 100, 50) against (180, 110, 50) gives
  // 20 + 10 + 0 = 30.
  auto distance = [](auto a, auto b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
  };
  EXPECT_LT(distance(closing, open), distance(closed, open)) << "its look fades out rather than vanishing";
  EXPECT_GT(distance(closed, open), 30);
  app::releaseScreenshotRenderer();
}

TEST_F(TableKeysTest, KeysGoToTheTextFieldBeingEdited) {
  open(1000);
  press(face(0));
  // Tapping the field starts an edit, which setText alone does not, so here it takes two Escapes
  // to close the dialog.
  press("Canvas/PlaceYourBet/Card/CustomAmount");
  EXPECT_TRUE(EventSystem::key(Key::Escape)) << "ends the edit";
  EXPECT_TRUE(dialogOpen());
  EXPECT_TRUE(EventSystem::key(Key::Escape)) << "then closes the dialog";
  EXPECT_FALSE(dialogOpen());
}

}  // namespace
