/*
 * Lays out and draws text with inline sprites inside a box that may be turned. draw() first
 * decides between one fitted line and wrapping, then tokens() measures the pieces, breakLines()
 * arranges them, and neighbouring words are joined again into segments for drawSegment(). Segments
 * become textures kept by the renderer under a key that names all that shapes their pixels. Fonts
 * are opened once per size and weight and closed with the object. Measuring and drawing must use
 * the same rounded pixel size, or widths and pictures drift apart.
 */
#include "engine/render/TextRenderer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Utf8.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/services/DevLog.hpp"

namespace engine {

namespace {
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool ttfReady() {
  static int state = 0;  // 0 unknown, 1 ready, -1 failed
  if (state == 0) {
    // Tried once only: a failure is remembered, so the error is logged a single time and later
    // calls just get false.
    state = TTF_Init() == 0 ? 1 : -1;
    if (state < 0) DevLog::error(std::string("text cannot be drawn: ") + TTF_GetError());
  }
  return state > 0;
}

// Reads <sprite name="coin"> or <sprite tint="1" name="coin"> at the start of s.
bool parseSpriteTag(std::string_view s, size_t& length, TextRenderer::Run& run) {
  if (s.substr(0, 8) != "<sprite ") return false;
  // The first '>' ends the tag even inside quotes, so a sprite name cannot contain one.
  size_t end = s.find('>');
  if (end == std::string_view::npos) return false;
  std::string_view body = s.substr(8, end - 8);
  run = {};
  while (!body.empty()) {
    // Each pass takes one key="value" pair. For name="coin" eq is 4 and the closing quote is at
    // 10, so the value is the 4 characters from 6. Anything left without an '=', such as the slash
    // of a self-closing tag, rejects the whole tag.
    size_t eq = body.find('=');
    if (eq == std::string_view::npos) return false;
    std::string_view key = body.substr(0, eq);
    while (!key.empty() && key.front() == ' ')
      key.remove_prefix(1);
    if (eq + 1 >= body.size() || body[eq + 1] != '"') return false;
    size_t close = body.find('"', eq + 2);
    if (close == std::string_view::npos) return false;
    std::string_view value = body.substr(eq + 2, close - eq - 2);
    // An unknown key also rejects the tag, and parse() then shows it as ordinary text. run may be
    // half filled by then, so it counts only when true is returned.
    if (key == "name")
      run.sprite = std::string(value);
    else if (key == "tint")
      run.tint = value == "1";
    else
      return false;
    body = body.substr(close + 1);
    while (!body.empty() && body.front() == ' ')
      body.remove_prefix(1);
  }
  if (run.sprite.empty()) return false;
  length = end + 1;
  return true;
}

// Passed to the render callback as a bare pointer. Both members are borrowed from the drawSegment
// call, so the callback must not keep them.
struct LineAsk {
  TTF_Font* font;
  const std::string* text;
};

// Letters with an edge: the same letters in the edge colour a little off in eight directions,
// underneath, baked into one picture once so a frame draws it with a single copy.
struct OutlinedAsk {
  TTF_Font* font;
  const std::string* text;
  SDL_Color fill, edge;
  int offset;  // whole pixels
};

SDL_Surface* renderOutlined(const void* a) {
  auto* q = static_cast<const OutlinedAsk*>(a);
  // Rendered in white so that the colour modulation below yields the edge and then the fill
  // exactly, from one set of glyphs.
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(q->font, q->text->c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) return nullptr;
  int pad = q->offset;
  // The padding on each side holds the shifted copies, whose corners run from 0 to 2 * pad.
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, glyphs->w + 2 * pad, glyphs->h + 2 * pad, 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
  if (out) {
    SDL_FillRect(out, nullptr, 0);
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(glyphs, q->edge.r, q->edge.g, q->edge.b);
    SDL_SetSurfaceAlphaMod(glyphs, q->edge.a);
    // Eight steps of 45 degrees (0.785398 radians). With a pad of 2 the straight shifts are 2
    // pixels and the diagonal ones round from 1.41 to 1.
    for (int k = 0; k < 8; ++k) {
      SDL_Rect at{pad + int(std::lround(float(pad) * std::cos(float(k) * 0.785398f))),
                  pad + int(std::lround(float(pad) * std::sin(float(k) * 0.785398f))), glyphs->w, glyphs->h};
      SDL_BlitSurface(glyphs, nullptr, out, &at);
    }
    // The fill goes on last, unshifted, so it covers the edge copies beneath the letters.
    SDL_SetSurfaceColorMod(glyphs, q->fill.r, q->fill.g, q->fill.b);
    SDL_SetSurfaceAlphaMod(glyphs, q->fill.a);
    SDL_Rect at{pad, pad, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, out, &at);
  }
  SDL_FreeSurface(glyphs);
  return out;
}

SDL_Color sdlColor(float r, float g, float b, float a) {
  // Clamped before scaling, since a value outside 0 to 1 would wrap in the byte. 0.5 gives 127.5,
  // rounded to 128.
  auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {byte(r), byte(g), byte(b), byte(a)};
}

std::string hex(SDL_Color c) {
  // Eight digits and the terminator.
  char b[9];
  std::snprintf(b, sizeof b, "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
  return b;
}
}  // namespace

TextRenderer::~TextRenderer() {
  for (auto& [k, f] : fonts_)
    TTF_CloseFont(f);
}

// Splits text into plain runs and sprite runs, in order: a "Win " before a coin tag and a " 5"
// after it give three runs. A '<' that starts no valid tag is kept as a character.
std::vector<TextRenderer::Run> TextRenderer::parse(std::string_view text, bool rich) {
  std::vector<Run> runs;
  std::string plain;
  for (size_t i = 0; i < text.size();) {
    Run tag;
    size_t len = 0;
    if (rich && text[i] == '<' && parseSpriteTag(text.substr(i), len, tag)) {
      if (!plain.empty()) runs.push_back({std::move(plain), "", false});
      // A moved-from string has no promised content, so it is emptied before collecting goes on.
      plain.clear();
      runs.push_back(std::move(tag));
      i += len;
    } else {
      plain += text[i++];
    }
  }
  if (!plain.empty()) runs.push_back({std::move(plain), "", false});
  return runs;
}

TTF_Font* TextRenderer::font(int pixels, bool bold) {
  if (!ttfReady()) return nullptr;
  // Clamped before the key is made, so sizes 3 and 4 share one font. Callers may thus get a larger
  // font than they asked for.
  pixels = std::clamp(pixels, 4, 400);
  auto key = std::make_pair(pixels, bold);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(bold ? kBold : kRegular, pixels);
  if (!f) DevLog::error(std::string("font cannot be opened: ") + TTF_GetError());
  // A failed open is stored as null, so it is logged once for each size and weight, and callers
  // must test for null.
  fonts_[key] = f;
  return f;
}

float TextRenderer::width(std::string_view text, float pixels, bool bold) {
  TTF_Font* f = font(int(std::lround(pixels)), bold);
  if (!f || text.empty()) return 0;
  int w = 0, h = 0;
  std::string s(text);
  TTF_SizeUTF8(f, s.c_str(), &w, &h);
  return float(w);
}

namespace {
// How many bytes of text's first characters fit in width at this font: one pass over the text.
size_t bytesThatFit(TTF_Font* f, const std::string& text, float width) {
  int extent = 0, count = 0;
  // SDL_ttf takes whole pixels, so the width is cut down and never overstated.
  if (width < 1 || TTF_MeasureUTF8(f, text.c_str(), int(width), &extent, &count) != 0 || count <= 0) return 0;
  // count is in characters, not bytes: two accented letters may take four bytes, so the prefix is
  // found by walking the text.
  return utf8::prefix(text, size_t(count)).size();
}
}  // namespace

bool TextRenderer::oneLineBox(float pixels, bool bold, float lineSpacing, float boxHeight) {
  TTF_Font* f = font(int(std::lround(pixels)), bold);
  if (!f) return true;
  // A spacing of 1.15 stands for the font's own line skip; draw() computes its line height the
  // same way. With a skip of 20 at that spacing, a box under 38 high holds one line.
  float lineHeight = float(TTF_FontLineSkip(f)) * lineSpacing / 1.15f;
  return boxHeight < 1.9f * lineHeight;
}

// Rich text (an inline sprite) is only ever shrunk; cutting is for plain text such as names.
TextRenderer::Fitted TextRenderer::fitOneLine(std::string_view text, bool rich, const Style& style,
                                              float boxWidth) {
  // Sprites count as 1.05 times the pixel size, as in tokens(), so a line that fits here also fits
  // when laid out.
  auto measure = [&](std::string_view t, float px) {
    float w = 0;
    for (const Run& run : parse(t, rich))
      w += run.sprite.empty() ? width(run.text, px, style.bold) : px * 1.05f;
    return w;
  };
  Fitted out{style.pixels, std::string(text)};
  const float whole = measure(text, style.pixels);
  if (whole <= boxWidth + 0.5f) return out;
  if (style.fit == Fit::Shrink || rich) {
    // The first guess scales by the ratio: 40 pixel text 300 wide in a box of 200 starts at 26.
    // Glyph widths do not scale evenly, so the loop steps down until the measure agrees.
    float px = std::floor(style.pixels * boxWidth / std::max(1.0f, whole));
    while (px > 4 && measure(text, px) > boxWidth + 0.5f)
      px -= 1;
    // Four is the smallest size font() gives, so very long text may still run past the box.
    out.pixels = std::max(4.0f, px);
    return out;
  }
  // Cut to fit, with a measure that passes over the text once, then a step or two for kerning
  // at the cut: linear in the text's length, however long it is.
  TTF_Font* f = font(int(std::lround(style.pixels)), style.bold);
  if (!f) return out;
  const std::string all(text);
  auto fits = [&](std::string_view t) { return measure(t, style.pixels) <= boxWidth + 0.5f; };
  if (style.fit == Fit::Ellipsis) {
    const std::string ellipsis = "\u2026";
    // Room for the ellipsis is taken off first. In a box too narrow even for that, keep is 0 and
    // the ellipsis stands alone.
    size_t keep = bytesThatFit(f, all, boxWidth + 0.5f - width(ellipsis, style.pixels, style.bold));
    out.text = all.substr(0, keep) + ellipsis;
    while (keep > 0 && !fits(out.text)) {
      // Steps back by a whole character, so a multi-byte one is never split.
      keep = utf8::previousBoundary(all, keep);
      out.text = all.substr(0, keep) + ellipsis;
    }
    return out;
  }
  // The end shows: drop at least the start that is wider than the box leaves room for.
  size_t drop = bytesThatFit(f, all, whole - boxWidth - 0.5f);
  // With text 300 wide and a box of 200, the characters that fit in 99 pixels go at once. That
  // prefix is usually a little short of the excess, so the loop drops more from the front until
  // the rest fits, or nothing is left.
  out.text = all.substr(drop);
  while (drop < all.size() && !fits(out.text)) {
    drop = utf8::nextBoundary(all, drop);
    out.text = all.substr(drop);
  }
  out.cutStart = true;
  return out;
}

// Words, spaces, line breaks and inline sprites, each with its width at px.
std::vector<TextRenderer::Token> TextRenderer::tokens(std::string_view text, bool rich, int px, bool bold) {
  std::vector<Token> out;
  for (const Run& run : parse(text, rich)) {
    if (!run.sprite.empty()) {
      out.push_back({"", run.sprite, run.tint, false, false, float(px) * 1.05f});
      continue;
    }
    std::string word;
    auto flush = [&] {
      if (word.empty()) return;
      out.push_back({word, "", false, false, false, width(word, float(px), bold)});
      word.clear();
    };
    // Going byte by byte is sound in UTF-8, where a space or line break byte never occurs inside a
    // longer character.
    for (char c : run.text) {
      if (c == '\n') {
        flush();
        out.push_back({"", "", false, false, true, 0});
      } else if (c == ' ') {
        flush();
        // Each space is a token of its own, so breakLines can drop those at a break one by one.
        out.push_back({" ", "", false, true, false, width(" ", float(px), bold)});
      } else {
        word += c;
      }
    }
    flush();
  }
  return out;
}

// Lines, broken at spaces where the box is too narrow (when it wraps), with their widths.
TextRenderer::Lines TextRenderer::breakLines(std::vector<Token> tokens, bool wrap, float boxWidth) {
  Lines out;
  // There is at least one line, even for empty text, and lines and widths grow together so that an
  // index fits both.
  out.lines.emplace_back();
  out.widths.push_back(0);
  for (Token& t : tokens) {
    if (t.newline) {
      out.lines.emplace_back();
      out.widths.push_back(0);
      continue;
    }
    // A word wider than the box stays whole on a line of its own, because an empty line is never
    // broken. In a box of 100, a word of 60, a space of 5 and a word of 50 make 115, so the last
    // moves down.
    if (wrap && !t.space && out.widths.back() > 0 && out.widths.back() + t.width > boxWidth + 0.5f) {
      // Spaces before the break are taken off the width too, or centred and right-aligned lines
      // would sit too far left.
      while (!out.lines.back().empty() && out.lines.back().back().space) {
        out.widths.back() -= out.lines.back().back().width;
        out.lines.back().pop_back();
      }
      out.lines.emplace_back();
      out.widths.push_back(0);
    }
    // Leading spaces are dropped on later lines, also after an explicit line break, but kept on
    // the first as indentation.
    if (t.space && out.lines.back().empty() && out.lines.size() > 1) continue;
    out.widths.back() += t.width;
    out.lines.back().push_back(std::move(t));
  }
  return out;
}

// Neighbouring words drawn as one picture, cached: plain, or baked with its edge.
void TextRenderer::drawSegment(const std::string& segment, TTF_Font* f, int px, const Style& style,
                               Color color, float left, float midY, const Placer& place) {
  if (style.outline.a > 0) {
    // Baked at full strength; a fading label fades the whole picture.
    float fade = std::max(color.a, 1e-3f);
    SDL_Color fill = sdlColor(color.r, color.g, color.b, 1);
    SDL_Color edge =
        sdlColor(style.outline.r, style.outline.g, style.outline.b, std::min(1.0f, style.outline.a / fade));
    // At least 2 pixels, since 1.5 rounds up; 50 pixel text gets 3.
    int d = int(std::lround(std::max(1.5f, float(px) * 0.06f)));
    OutlinedAsk ask{f, &segment, fill, edge, d};
    // Both colours are baked in, so both belong in the key, as does anything else that comes to
    // alter the pixels.
    std::string key =
        "to:" + std::to_string(px) + (style.bold ? "b:" : ":") + hex(fill) + hex(edge) + ":" + segment;
    SDL_Texture* tex = renderer_.cached(key, renderOutlined, &ask);
    int tw = 0, th = 0;
    if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    // left is where the letters start, not the picture, which is wider by d on each side. With tw
    // 104 and d 2 the centre is left + 50, so the picture begins 2 pixels before left.
    place(left + float(tw - 2 * d) / 2, midY, float(tw), float(th), tex, {1, 1, 1, color.a});
    return;
  }
  LineAsk ask{f, &segment};
  // The colour is not in the key: the letters are white and tinted when drawn, so one picture
  // serves all colours.
  std::string key = "t:" + std::to_string(px) + (style.bold ? "b:" : ":") + segment;
  SDL_Texture* tex = renderer_.cached(
      key,
      [](const void* a) {
        auto* q = static_cast<const LineAsk*>(a);
        return TTF_RenderUTF8_Blended(q->font, q->text->c_str(), SDL_Color{255, 255, 255, 255});
      },
      &ask);
  int tw = 0, th = 0;
  if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  place(left + float(tw) / 2, midY, float(tw), float(th), tex, color);
}

void TextRenderer::draw(std::string_view text, bool rich, const Style& askedStyle, const Rect& box,
                        float angle, Color color) {
  if (askedStyle.pixels < 2 || box.w <= 0) return;  // shrunk to nothing, as a popup at rest
  Style style = askedStyle;
  std::string fittedText;
  if (!style.wrap || oneLineBox(style.pixels, style.bold, style.lineSpacing, box.h)) {
    Fitted fit = fitOneLine(text, rich, style, box.w);
    style.pixels = fit.pixels;
    // The line already fits or was cut on purpose, so it must not be broken at spaces again. Line
    // breaks within the text still start new lines.
    style.wrap = false;
    if (fit.cutStart) style.h = HAlign::Right;  // the end shows, against the box's right edge
    fittedText = std::move(fit.text);
    // text must view fittedText, which lives to the end of draw(); fit is gone after this block.
    text = fittedText;
  }
  int px = int(std::lround(style.pixels));
  TTF_Font* f = font(px, style.bold);
  if (!f || px < 2) return;
  Lines laid = breakLines(tokens(text, rich, px, style.bold), style.wrap, box.w);
  float lineHeight = float(TTF_FontLineSkip(f)) * style.lineSpacing / 1.15f;
  float total = lineHeight * float(laid.lines.size());
  // y grows upwards, so top is the upper edge of the first line. Two lines of 20 centred in a box
  // from 0 to 100 give a top of 70 and middles at 60 and 40.
  float top = style.v == VAlign::Top      ? box.y + box.h
              : style.v == VAlign::Bottom ? box.y + total
                                          : box.y + box.h / 2 + total / 2;
  // Each picture turned with the box about its centre.
  Vec2 pivot = box.centre();
  float rad = angle * kDegToRad, ca = std::cos(rad), sa = std::sin(rad);
  // The centre is turned about the pivot and the picture by the same angle about itself, so the
  // pieces keep their places along the line. At 90 degrees a piece 10 to the right lands 10 above
  // the pivot.
  Placer place = [&](float cx, float cy, float w, float h, SDL_Texture* tex, Color c) {
    float dx = cx - pivot.x, dy = cy - pivot.y;
    renderer_.draw(tex, pivot.x + dx * ca - dy * sa, pivot.y + dx * sa + dy * ca, w, h, angle, c);
  };
  for (size_t i = 0; i < laid.lines.size(); ++i) {
    float x = style.h == HAlign::Left    ? box.x
              : style.h == HAlign::Right ? box.x + box.w - laid.widths[i]
                                         : box.x + (box.w - laid.widths[i]) / 2;
    float midY = top - lineHeight * (float(i) + 0.5f);
    std::string segment;
    float segStart = x;
    for (const Token& t : laid.lines[i]) {
      if (!t.sprite.empty()) {
        // A sprite ends the segment before it, which must be drawn from its own start before x
        // moves on.
        if (!segment.empty()) drawSegment(segment, f, px, style, color, segStart, midY, place);
        segment.clear();
        // The picture is smaller than its slot of 1.05: at 40 pixels it is 38 in 42, leaving 2 on
        // each side.
        float s = float(px) * 0.95f;
        // An untinted sprite keeps its own colours but still fades with the text.
        Color c = t.tint ? color : Color{1, 1, 1, color.a};
        place(x + t.width / 2, midY, s, s, renderer_.sprite(t.sprite, s, s), c);
        x += t.width;
        segStart = x;
        continue;
      }
      if (segment.empty()) segStart = x;
      segment += t.text;
      x += t.width;
    }
    // Draws the words after the last sprite, or the whole line when it has none.
    if (!segment.empty()) drawSegment(segment, f, px, style, color, segStart, midY, place);
  }
}

}  // namespace engine
