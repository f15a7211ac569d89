// Every label reads against what is behind it: a contrast of 4.5:1, or 3:1 on a button that takes
// no taps, measured on screenshots of each scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "app/Screenshot.hpp"
#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/services/Random.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/WVAGR_AdManager.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "support/GameFixture.hpp"
#include "support/Png.hpp"
#include "support/ScriptedAdClient.hpp"
#include "support/Tap.hpp"

namespace {

using testing_support::Png;

double channel(double c) {
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(double r, double g, double b) {
  return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}
double contrast(double a, double b) {
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

class ContrastTest : public testing_support::GameTest {
 protected:
  testing_support::ScriptedAdClient& ads = testing_support::installScriptedAds();
  void TearDown() override {
    app::releaseScreenshotRenderer();
    GameTest::TearDown();
  }

  static void tap(const std::string& path) { testing_support::tapOn(*engine::World::get().find(path)); }

  // Whether a panel lies over the label's middle.
  static bool covered(engine::GameObject& label, const engine::Rect& r) {
    engine::GameObject* top = engine::EventSystem::hit(r.centre());
    if (!top) return false;
    for (engine::GameObject* g = &label; g; g = g->parent())
      if (g == top) return false;  // the label itself, or the button it is on
    for (engine::GameObject* g = top; g; g = g->parent())
      if (g == &label) return false;
    return true;
  }

  // The labels on screen whose contrast is too low, each with what was measured.
  std::vector<std::string> lowContrast(const std::string& name) {
    std::string file = (dataDir / name).string();
    EXPECT_EQ(app::saveScreenshot(file), "");
    Png png(file);
    std::vector<std::string> low;
    for (const engine::UiItem& item : engine::collectInterface()) {
      auto* text = dynamic_cast<engine::Text*>(item.graphic);
      if (!text || text->text().empty() || item.tint.a < 0.99f || item.rect.w < 4) continue;
      if (covered(text->gameObject(), item.rect)) continue;  // under a panel: not what is read
      engine::Color c = text->color();
      double fg = luminance(c.r * item.tint.r, c.g * item.tint.g, c.b * item.tint.b);
      double bg;
      if (text->outline.a > 0.5f) {
        bg = luminance(text->outline.r, text->outline.g, text->outline.b);
      } else {
        // What is behind: the commonest colour in the box, leaving out the letters' own.
        std::map<int, std::pair<int, double>> counts;  // quantised colour: how often, luminance
        const engine::Rect& r = item.rect;
        for (int i = 0; i < 24; ++i)
          for (int j = 0; j < 8; ++j) {
            float x = r.x + r.w * (float(i) + 0.5f) / 24, y = r.y + r.h * (float(j) + 0.5f) / 8;
            if (x < 0 || y < 0 || x >= float(png.width) || y >= float(png.height)) continue;
            auto p = png.atScreen(x, y);
            double l = luminance(p.r / 255.0, p.g / 255.0, p.b / 255.0);
            if (contrast(l, fg) < 1.6) continue;  // a letter's pixel, or an edge of one
            auto& slot = counts[(p.r / 16) * 256 + (p.g / 16) * 16 + p.b / 16];
            slot.first++;
            slot.second = l;
          }
        if (counts.empty()) continue;
        bg = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
               return a.second.first < b.second.first;
             })->second.second;
      }
      bool disabled = item.tint.r < 0.99f;  // a button that takes no taps is drawn dimmed
      double need = disabled ? 3.0 : 4.5, got = contrast(fg, bg);
      if (got < need)
        low.push_back(text->gameObject().path() + " \"" + text->text() + "\" " + std::to_string(got) + ":1");
    }
    return low;
  }
};

TEST_F(ContrastTest, EveryLabelOfEachSceneReads) {
  engine::Screen::setSize(1080, 1920);
  load("mainmenuscene");
  waitSeconds(1.5);
  EXPECT_EQ(lowContrast("menu.png"), std::vector<std::string>{});
  load("playscene");
  waitSeconds(1.5);
  EXPECT_EQ(lowContrast("table.png"), std::vector<std::string>{});
  tap("Canvas/FaceButtons/FaceButton0");
  EXPECT_EQ(lowContrast("dialog.png"), std::vector<std::string>{});
  tap("Canvas/PlaceYourBet/Card/Bet10");
  engine::Random::script({0, 0, 3, 4, 5, 1});  // the staked face on two dice: a win to read
  tap("Canvas/SpinButton");
  waitSeconds(4.5);
  EXPECT_EQ(lowContrast("win.png"), std::vector<std::string>{});
  auto* window =
      engine::World::get().findWithTag(game::WVAGR_AdManager::kTag)->getComponent<game::WVAGR_AdManager>();
  window->showWatchAndGetRewardWindow("PlayScene");
  frames(2);
  EXPECT_EQ(lowContrast("reward.png"), std::vector<std::string>{});
}

// What a turn's outcome says: the net beside the total win, the losing beat with the coins
// lost, the slot machine's pay-line label.
TEST_F(ContrastTest, EveryOutcomeLabelReads) {
  engine::Screen::setSize(1080, 1920);
  load("playscene");
  waitSeconds(0.5);
  for (int f : {0, 1, 2, 3}) {
    tap("Canvas/FaceButtons/FaceButton" + std::to_string(f));
    tap("Canvas/PlaceYourBet/Card/Bet10");
  }
  engine::Random::script({0, 0, 4, 5, 4, 5});  // one face of four pays: a net loss
  tap("Canvas/SpinButton");
  waitSeconds(5);
  EXPECT_EQ(lowContrast("net.png"), std::vector<std::string>{});
  tap("Canvas/FaceButtons/FaceButton0");
  tap("Canvas/PlaceYourBet/Card/Bet10");
  engine::Random::script({1, 2, 3, 4, 5, 1});  // nothing pays
  tap("Canvas/SpinButton");
  waitSeconds(3.7);
  ASSERT_TRUE(engine::World::get().find("Canvas/TotalWin/NoWin")->activeSelf());
  EXPECT_EQ(lowContrast("beat.png"), std::vector<std::string>{});

  load("slotmachinescene");
  waitSeconds(0.5);
  for (int c = 0; c < 5; ++c)  // the first face on the middle line
    engine::Random::script({1, 1, 0, 1});
  tap("Canvas/SpinButton");
  waitSeconds(4.5);
  ASSERT_TRUE(engine::World::get().find("Canvas/LineText")->activeSelf());
  EXPECT_EQ(lowContrast("line.png"), std::vector<std::string>{});
  waitSeconds(3);
  for (int c = 0; c < 5; ++c)
    engine::Random::script({1, 1, 2, 1});
  tap("Canvas/SpinButton");
  waitSeconds(3.9);
  ASSERT_TRUE(engine::World::get().find("Canvas/LosingBeat/NoWin")->activeSelf());
  EXPECT_EQ(lowContrast("slotbeat.png"), std::vector<std::string>{});

  load("multiplayerscene");
  waitSeconds(6);
  tap("Canvas/SlotHandle/SpinButton");
  waitSeconds(6.5);
  ASSERT_TRUE(engine::World::get().find("Canvas/Balance/Result")->activeSelf());
  EXPECT_EQ(lowContrast("bank.png"), std::vector<std::string>{});
  game::StaticVar_Global::setCurrentBalance(50);
  frames(1);
  EXPECT_EQ(lowContrast("bankneeds.png"), std::vector<std::string>{});
}

}  // namespace
