/*
 * Holds a label's text and size, works out the size it really appears at, and hands it to the text
 * renderer. Both setters ask for a redraw only on a real change.
 */
#include "engine/ui/Text.hpp"

#include "engine/base/Screen.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {

void Text::setText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  Screen::requestRedraw();
}

void Text::setFontSize(float s) {
  if (s == fontSize_) return;
  fontSize_ = s;
  Screen::requestRedraw();
}

float Text::drawnPixels(TextRenderer& fonts) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return 0;
  const Rect box = rt->rect(), drawn = rt->screenRect();
  if (box.w <= 0 || drawn.w <= 0) return 0;
  // The ratio of drawn to laid-out width carries canvas scale and element scales together: 48
  // units in a box 200 wide, drawn 300 wide, gives 72 pixels.
  float px = fontSize_ * drawn.w / box.w;
  if (fit == Fit::Shrink && !text_.empty() && fonts.oneLineBox(px, bold, lineSpacing, drawn.h)) {
    TextRenderer::Style style{px, bold, hAlign, vAlign, wrap, lineSpacing, fit};
    px = fonts.fitOneLine(text_, richText, style, drawn.w).pixels;
  }
  return px;
}

void Text::draw(Renderer& r, const Placement& at) {
  if (text_.empty()) return;
  Color own = at.grey ? greyed(color_) : color_;
  Color c{own.r * at.tint.r, own.g * at.tint.g, own.b * at.tint.b, own.a * at.tint.a};
  if (c.a <= 0) return;
  TextRenderer::Style style{fontSize_ * at.scale, bold, hAlign, vAlign, wrap, lineSpacing, fit};
  // The outline takes the tint's alpha but not its colour, so it fades with the letters.
  style.outline = {outline.r, outline.g, outline.b, outline.a * at.tint.a};
  r.text().draw(text_, richText, style, at.rect, at.angle, c);
}

}  // namespace engine
