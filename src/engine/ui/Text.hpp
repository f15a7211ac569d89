#pragma once
#include <string>

#include "engine/render/TextRenderer.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

// A label. With richText the tag <sprite name="coin"> draws that sprite inline, in the label's
// colour when it carries tint="1". Text a player typed is shown with richText off: as typed.
class Text : public Graphic {
 public:
  Text() = default;
  Text(std::string text, float size, Color c = Color::white()) : text_(std::move(text)), fontSize_(size) {
    color_ = c;
  }

  const std::string& text() const { return text_; }
  void setText(std::string t);
  float fontSize() const { return fontSize_; }
  // The pixel size the text is drawn at on the screen now: its size times its canvas's scale, or
  // less where a one-line box shrinks it to fit. What a player reads, and what the size floors
  // are checked against.
  float drawnPixels(TextRenderer& fonts) const;
  void setFontSize(float s);
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool bold = false;
  bool richText = true;
  // Wrapped at spaces when the box holds more than one line; a box of one line never wraps.
  bool wrap = true;
  Fit fit = Fit::Shrink;
  // A dark edge around the letters, so a label stays legible on any background (none: alpha 0).
  Color outline{0, 0, 0, 0};
  float lineSpacing = 1.15f;

  void draw(Renderer& r, const Placement& at) override;

 private:
  std::string text_;
  float fontSize_ = 48;  // canvas units
};

}  // namespace engine
