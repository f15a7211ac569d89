// One-line labels never wrap and never leave their boxes, at every screen size: the largest
// wallet shrinks between the coin and the plus button, a long name ends in an ellipsis.
#include <gtest/gtest.h>

#include "app/Screenshot.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Screen.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/GameFixture.hpp"
#include "support/Png.hpp"

namespace {

using testing_support::Png;

class TextFitTest : public testing_support::GameTest {
 protected:
  void TearDown() override {
    app::releaseScreenshotRenderer();
    GameTest::TearDown();
  }
  Png shot(const std::string& name) {
    std::string file = (dataDir / name).string();
    EXPECT_EQ(app::saveScreenshot(file), "");
    return Png(file);
  }
  engine::Rect rect(const std::string& path) {
    return engine::World::get().find(path)->getComponent<engine::RectTransform>()->screenRect();
  }
};

const std::pair<int, int> kSizes[] = {{1080, 2340}, {1080, 1920}, {1536, 2048}, {1920, 1080}, {720, 1280}};

TEST_F(TextFitTest, TheLargestWalletAndTheLongestNameStayInTheirBoxes) {
  auto& store = engine::SettingsStore::instance();
  store.setInt("savedBalance", INT32_MAX);
  store.setString("playersName", "Maximiliana Wolfeschlegelsteinhausen-Bergerdorff of the Long Valley");
  for (auto [w, h] : kSizes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    engine::Screen::setSize(w, h);
    load("mainmenuscene");
    waitSeconds(1.5);
    Png menu = shot("menu.png");
    // Right of the name button there is only the backdrop's green: no ink of a name run out.
    engine::Rect name = rect("Canvas/NameFlagButton");
    for (float x = name.x + name.w + 3; x < float(w) - 1; x += 1) {
      auto c = menu.atScreen(x, name.y + name.h / 2);
      ASSERT_GE(c.g, c.r) << "ink at x=" << x;
    }
    load("playscene");
    waitSeconds(1.5);  // the wallet's pop is over
    Png table = shot("table.png");
    // The plus button keeps its green and the coin its gold where the amount would run over them.
    engine::Rect plus = rect("Canvas/Balance/PlusButton"), coin = rect("Canvas/Balance/Coin");
    auto p = table.atScreen(plus.x + plus.w * 0.3f, plus.y + plus.h * 0.3f);
    EXPECT_GT(p.g, p.r + 40) << "plus covered";
    auto g = table.atScreen(coin.x + coin.w * 0.8f, coin.y + coin.h / 2);
    EXPECT_GT(g.r, g.b + 60) << "coin covered";
    // And the amount is drawn: white between them.
    int white = 0;
    for (float x = coin.x + coin.w; x < plus.x; x += 1) {
      auto c = table.atScreen(x, coin.y + coin.h / 2);
      white += c.r > 200 && c.g > 200 && c.b > 200;
    }
    EXPECT_GT(white, 10);
  }
}

}  // namespace
