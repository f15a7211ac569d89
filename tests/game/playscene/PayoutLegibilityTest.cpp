// A turn's outcome reads: a win label leaves its face in sight, a loss has a beat of its own.
#include <algorithm>

#include "app/Screenshot.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Sprites.hpp"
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

// The felt's dashed border on the screen: felt.svg draws it 44 px in from each side of 750 by 1000,
// and the felt stretches on a tall screen.
// The dashed border about the faces and dice: felt.svg's, 44 px in from each side of 750 by 1000;
// laid out wide, felt_wide.svg's, 44 to 736 across and 44 to 676 down of 1360 by 720.
engine::Rect feltBorder(engine::GameObject& board) {
  auto* rink = board.getComponent<engine::SpriteRenderer>();
  engine::Vec2 e = rink->extents();
  engine::Vec3 c = rink->centre();
  float x0 = -e.x * 662.0f / 750, x1 = -x0, y0 = -e.y * 912.0f / 1000, y1 = -y0;
  if (rink->sprite() == "felt_wide") {
    auto across = [&](float px) { return c.x - e.x + 2 * e.x * px / 1360; };
    auto down = [&](float px) { return c.y + e.y - 2 * e.y * px / 720; };
    x0 = across(44) - c.x, x1 = across(736) - c.x, y0 = down(676) - c.y, y1 = down(44) - c.y;
  }
  auto* cam = engine::Camera::main();
  engine::Vec3 a = cam->worldToScreenPoint({c.x + x0, c.y + y1, 0}),
               b = cam->worldToScreenPoint({c.x + x1, c.y + y0, 0});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}
bool inside(const engine::Rect& r, const engine::Rect& in) {
  return r.x >= in.x - 1 && r.y >= in.y - 1 && r.x + r.w <= in.x + in.w + 1 && r.y + r.h <= in.y + in.h + 1;
}

// Three faces pay, two of them on the outer columns and all six dice framed: each "+N" stands
// clear of its own symbol and of every stake, and every frame stays inside the felt's border.
TEST_F(PayoutLegibilityTest, WinLabelsLeaveTheirSymbolsInSightAndFramesStayOnTheFelt) {
  for (auto [w, h] : {std::pair{1080, 1920}, {1080, 2340}, {1536, 2048}, {1920, 1080}, {720, 1280}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    open(1000, w, h);
    for (int f : {0, 2, 3})
      stake(f, 10);
    throwDice({0, 0, 2, 2, 3, 3});
    engine::Rect border = feltBorder(at("Board"));
    for (int f : {0, 2, 3}) {
      SCOPED_TRACE("face " + std::to_string(f));
      ASSERT_EQ(text(face(f) + "/Win/Value"), "+20");
      engine::Rect win = rect(face(f) + "/Win/Value");
      EXPECT_FALSE(overlap(win, rect(face(f)))) << "the symbol it pays for";
      for (int g = 0; g < 6; ++g)
        EXPECT_FALSE(overlap(win, rect(face(g) + "/Stake"))) << "the stake of face " << g;
      EXPECT_TRUE(inside(win, border));
      EXPECT_TRUE(inside(rect(face(f) + "/Frame"), border));
    }
    engine::Vec2 half = engine::Sprites::naturalSize("die_frame") * (0.5f / 100.0f);
    for (int d : {0, 5}) {
      engine::GameObject& frame = at("Board/Die" + std::to_string(d) + "/Border");
      ASSERT_TRUE(frame.activeInHierarchy());
      engine::Vec3 c = frame.transform().position(), k = frame.transform().lossyScale();
      auto* cam = engine::Camera::main();
      engine::Vec3 a = cam->worldToScreenPoint({c.x - half.x * k.x, c.y + half.y * k.y, 0});
      engine::Vec3 b = cam->worldToScreenPoint({c.x + half.x * k.x, c.y - half.y * k.y, 0});
      EXPECT_TRUE(inside({a.x, a.y, b.x - a.x, b.y - a.y}, border)) << "die " << d;
    }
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
  EXPECT_EQ(text("Canvas/TotalWin/NoWin/Label"), "No win");
  EXPECT_EQ(text("Canvas/TotalWin/NoWin/Lost"), "\u221210") << "the coins lost";
  EXPECT_GE(at("Canvas/TotalWin/NoWin/Label").getComponent<engine::Text>()->fontSize(),
            at("Canvas/TotalWin/Value").getComponent<engine::Text>()->fontSize())
      << "as large as the total win's digits";
  auto& played = engine::Audio::played();
  EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](auto& p) { return p.clip == "lost"; }))
      << "alongside the lost sound";
  waitSeconds(1.4);
  EXPECT_TRUE(at("Canvas/TotalWin/NoWin").activeInHierarchy()) << "long enough to read";
  waitSeconds(0.6);
  EXPECT_FALSE(at("Canvas/TotalWin/NoWin").activeInHierarchy()) << "a short beat";
}

}  // namespace
