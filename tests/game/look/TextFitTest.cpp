// One-line labels never wrap and never leave their boxes, at every screen size: the largest
// wallet shrinks between the coin and the plus button, a long name ends in an ellipsis. Measured
// as the labels draw their text: its width at the size it is drawn, against the label's box.
#include <gtest/gtest.h>

#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "support/GameFixture.hpp"
#include "support/Offscreen.hpp"

namespace {

class TextFitTest : public testing_support::GameTest {
 protected:
  engine::Rect rect(const std::string& path) {
    return engine::World::get().find(path)->getComponent<engine::RectTransform>()->screenRect();
  }
  // What a one-line label draws: its text as fitted to its box, and that text's drawn width.
  struct Drawn {
    std::string text;
    float pixels = 0, width = 0;
  };
  Drawn drawn(const std::string& path) {
    auto* t = engine::World::get().find(path)->getComponent<engine::Text>();
    engine::TextRenderer& fonts = screen.renderer.text();
    engine::TextRenderer::Style style{t->fontSize() * engine::Canvas::scaleFactor(),
                                      t->bold,
                                      t->hAlign,
                                      t->vAlign,
                                      t->wrap,
                                      t->lineSpacing,
                                      t->fit};
    auto fit = fonts.fitOneLine(t->text(), t->richText, style, rect(path).w);
    return {fit.text, fit.pixels, fonts.width(fit.text, fit.pixels, t->bold)};
  }
  testing_support::Offscreen screen{8, 8};  // the same fonts as every frame
};

const std::pair<int, int> kSizes[] = {{1080, 2340}, {1080, 1920}, {1536, 2048}, {1920, 1080}, {720, 1280}};

bool inside(const engine::Rect& in, const engine::Rect& box) {
  return in.x >= box.x - 0.5f && in.y >= box.y - 0.5f && in.x + in.w <= box.x + box.w + 0.5f &&
         in.y + in.h <= box.y + box.h + 0.5f;
}

TEST_F(TextFitTest, TheLargestWalletAndTheLongestNameStayInTheirBoxes) {
  auto& store = engine::SettingsStore::instance();
  store.setInt("savedBalance", INT32_MAX);
  store.setString("playersName", "Maximiliana Wolfeschlegelsteinhausen-Bergerdorff of the Long Valley");
  for (auto [w, h] : kSizes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    engine::Screen::setSize(w, h);
    load("mainmenuscene");
    waitSeconds(1.5);
    // The name: cut with "…" to the most its label holds, and the label inside its button.
    Drawn name = drawn("Canvas/NameFlagButton/Name");
    EXPECT_TRUE(name.text.ends_with("\u2026")) << name.text;
    EXPECT_LE(name.width, rect("Canvas/NameFlagButton/Name").w + 0.5f);
    EXPECT_GT(name.width, rect("Canvas/NameFlagButton/Name").w * 0.6f) << "not cut short of its box";
    EXPECT_TRUE(inside(rect("Canvas/NameFlagButton/Name"), rect("Canvas/NameFlagButton")));

    load("playscene");
    waitSeconds(1.5);  // the wallet's pop is over
    // The wallet: every digit, shrunk to its box, and the box clear of the coin and the plus button.
    Drawn wallet = drawn("Canvas/Balance/Value");
    engine::Rect value = rect("Canvas/Balance/Value"), coin = rect("Canvas/Balance/Coin"),
                 plus = rect("Canvas/Balance/PlusButton");
    EXPECT_EQ(wallet.text, "2147483647");
    EXPECT_LE(wallet.width, value.w + 0.5f);
    EXPECT_GE(wallet.pixels, 0.25f * value.h) << "shrunk, but to a size that reads";
    EXPECT_GE(value.x, coin.x + coin.w - 0.5f) << "clear of the coin";
    EXPECT_LE(value.x + value.w, plus.x + 0.5f) << "clear of the plus button";
  }
}

}  // namespace
