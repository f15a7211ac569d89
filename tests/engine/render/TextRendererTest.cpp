// Text fitted to a one-line box: cut where it must be, whatever its length, and drawn.
#include <gtest/gtest.h>

#include "engine/base/Utf8.hpp"
#include "engine/render/TextRenderer.hpp"
#include "support/Offscreen.hpp"

namespace {

using engine::Fit;
using engine::TextRenderer;

TextRenderer::Style style(Fit fit) {
  return {40, false, engine::HAlign::Left, engine::VAlign::Middle, false, 1, fit};
}

// Names and typed texts of every length, including one far longer than any box.
TEST(TextRendererTest, ALongTextIsCutToTheMostThatFitsAtEitherEnd) {
  testing_support::Offscreen screen(200, 100);
  TextRenderer& text = screen.renderer.text();
  const float box = 300;
  for (size_t n : {size_t(3), size_t(40), size_t(1000), size_t(100000)}) {
    std::string s;
    for (size_t i = 0; i < n; ++i)
      s += i % 7 == 6 ? "\u00e9" : (i % 5 == 4 ? " " : "w");  // two-byte characters and spaces too
    SCOPED_TRACE(std::to_string(n) + " characters");
    bool fitsWhole = text.width(s, 40, false) <= box + 0.5f;

    auto cut = text.fitOneLine(s, false, style(Fit::Ellipsis), box);
    EXPECT_LE(text.width(cut.text, 40, false), box + 0.5f);
    if (fitsWhole) {
      EXPECT_EQ(cut.text, s);
    } else {
      ASSERT_TRUE(cut.text.ends_with("\u2026"));
      std::string kept = cut.text.substr(0, cut.text.size() - 3);
      EXPECT_TRUE(s.starts_with(kept));
      std::string oneMore(engine::utf8::prefix(s, engine::utf8::length(kept) + 1));
      EXPECT_GT(text.width(oneMore + "\u2026", 40, false), box + 0.5f) << "the most that fits";
    }

    auto end = text.fitOneLine(s, false, style(Fit::ShowEnd), box);
    EXPECT_LE(text.width(end.text, 40, false), box + 0.5f);
    EXPECT_TRUE(s.ends_with(end.text));
    if (!fitsWhole) {
      size_t from = s.size() - end.text.size();
      EXPECT_GT(text.width(s.substr(engine::utf8::previousBoundary(s, from)), 40, false), box + 0.5f)
          << "the most that fits";
    }
    // Drawn, in every fit and wrapped, without a fault.
    for (Fit fit : {Fit::Shrink, Fit::Ellipsis, Fit::ShowEnd})
      text.draw(s, false, style(fit), {0, 0, box, 60}, 0, {1, 1, 1, 1});
    auto wrapped = style(Fit::Shrink);
    wrapped.wrap = true;
    text.draw(s, false, wrapped, {0, 0, box, 400}, 0, {1, 1, 1, 1});
  }
}

}  // namespace
