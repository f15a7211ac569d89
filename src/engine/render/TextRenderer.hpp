#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.hpp"

typedef struct _TTF_Font TTF_Font;
struct SDL_Texture;

namespace engine {

class Renderer;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
// What a one-line label does with text wider than its box: it never wraps and never leaves it.
enum class Fit {
  Shrink,    // the text is drawn smaller until it fits (amounts)
  Ellipsis,  // the end is cut and "…" put in its place (names)
  ShowEnd,   // the start is cut, so the end shows (a text field being typed into)
};

// Lays out and draws text with DejaVu Sans at any pixel size; line pictures are cached.
class TextRenderer {
 public:
  explicit TextRenderer(Renderer& r) : renderer_(r) {}
  ~TextRenderer();

  struct Run {
    std::string text;    // a piece of text, or
    std::string sprite;  // an inline sprite
    bool tint = false;
  };
  // Splits text into runs; without rich text everything is a text run.
  static std::vector<Run> parse(std::string_view text, bool rich);

  struct Style {
    float pixels;
    bool bold;
    HAlign h;
    VAlign v;
    bool wrap;
    float lineSpacing;
    Fit fit = Fit::Shrink;
    Color outline{0, 0, 0, 0};
  };
  void draw(std::string_view text, bool rich, const Style& style, const Rect& box, float angle, Color color);
  float width(std::string_view text, float pixels, bool bold);
  // The pixel size and text a one-line box draws: the text smaller, cut at its end with "…", or
  // cut at its start, until it fits the width.
  struct Fitted {
    float pixels;
    std::string text;
    bool cutStart = false;
  };
  Fitted fitOneLine(std::string_view text, bool rich, const Style& style, float boxWidth);
  // Whether a box of this height holds only one line at this size.
  bool oneLineBox(float pixels, bool bold, float lineSpacing, float boxHeight);

 private:
  struct Token {
    std::string text;  // a word, a space, or empty for a sprite
    std::string sprite;
    bool tint = false;
    bool space = false;
    bool newline = false;
    float width = 0;
  };
  struct Lines {
    std::vector<std::vector<Token>> lines;
    std::vector<float> widths;
  };
  // Puts a picture centred at (x, y) with its size, turned with the text's box.
  using Placer = std::function<void(float x, float y, float w, float h, SDL_Texture* picture, Color tint)>;
  std::vector<Token> tokens(std::string_view text, bool rich, int px, bool bold);
  static Lines breakLines(std::vector<Token> tokens, bool wrap, float boxWidth);
  void drawSegment(const std::string& segment, TTF_Font* f, int px, const Style& style, Color color,
                   float left, float midY, const Placer& place);
  TTF_Font* font(int pixels, bool bold);
  Renderer& renderer_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace engine
