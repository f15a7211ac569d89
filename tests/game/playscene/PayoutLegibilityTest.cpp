// A turn's outcome reads: a win label stays on its own face, a loss has a beat of its own.
#include <algorithm>

#include "app/Screenshot.hpp"
#include "engine/audio/Audio.hpp"
#include "game/playscene/PlaySceneFixture.hpp"
#include "support/Png.hpp"

namespace {

class PayoutLegibilityTest : public testing_support::PlaySceneTest {
 protected:
  void TearDown() override {
    app::releaseScreenshotRenderer();
    PlaySceneTest::TearDown();
  }
  engine::Rect rect(const std::string& path) {
    return at(path).getComponent<engine::RectTransform>()->screenRect();
  }
  static bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }
};

TEST_F(PayoutLegibilityTest, ALowerRowWinNeverCoversTheStakeOfTheFaceAbove) {
  for (auto [w, h] : {std::pair{1080, 1920}, {1080, 2340}, {1920, 1080}, {720, 1280}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    open(1000, w, h);
    stake(3, 10);  // itta, on the lower row under chidi
    throwDice({3, 3, 0, 1, 2, 4});
    ASSERT_EQ(text(face(3) + "/Win/Value"), "+20");
    engine::Rect win = rect(face(3) + "/Win/Value"), above = rect(face(0) + "/Stake");
    EXPECT_FALSE(overlap(win, above));
    engine::Rect tile = rect(face(3));
    EXPECT_GE(win.y, tile.y);
    EXPECT_LE(win.y + win.h, tile.y + tile.h + 1) << "on its own tile";
    std::string file = (dataDir / "win.png").string();
    ASSERT_EQ(app::saveScreenshot(file), "");
    testing_support::Png png(file);
    // The upper stake pill's middle keeps its own light amber, with no gold "+20" on it.
    auto c = png.atScreen(above.x + above.w * 0.75f, above.y + above.h / 2);
    EXPECT_GT(c.r, 180);
    EXPECT_GT(c.r, c.b + 60);
  }
}

TEST_F(PayoutLegibilityTest, ALosingTurnShowsItsOwnShortBeat) {
  open(1000);
  stake(0, 10);
  engine::Audio::clearPlayed();
  engine::Random::script({1, 2, 3, 4, 5, 1});  // chidi nowhere
  press("Canvas/SpinButton");
  for (int i = 0; i < 60 * 8 && state() != game::PlaySceneGameState::GAMEOVER; ++i)
    frames(1);
  ASSERT_EQ(state(), game::PlaySceneGameState::GAMEOVER);
  EXPECT_TRUE(at("Canvas/TotalWin/NoWin").activeInHierarchy());
  EXPECT_EQ(text("Canvas/TotalWin/NoWin"), "No win");
  auto& played = engine::Audio::played();
  EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](auto& p) { return p.clip == "lost"; }))
      << "alongside the lost sound";
  waitSeconds(2);
  EXPECT_FALSE(at("Canvas/TotalWin/NoWin").activeInHierarchy()) << "a short beat";
}

}  // namespace
