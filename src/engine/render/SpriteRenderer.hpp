#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

// Draws a sprite in the world at its object's placement (rotation about z), tinted.
class SpriteRenderer : public Component, public WorldDrawable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string sprite, int order = 0) : sprite_(std::move(sprite)) {
    sortingOrder = order;
  }

  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string name);
  Color color() const { return color_; }
  void setColor(Color c);
  bool flipX() const { return flipX_; }
  void setFlipX(bool f);
  void setSortingOrder(int order);

  // Shows only the part inside a world box (x and y), as a window shows a reel; none by default.
  void setClip(Vec2 worldMin, Vec2 worldMax);
  void clearClip();
  // The box it shows inside, when it has one.
  bool clip(Vec2& worldMin, Vec2& worldMax) const {
    worldMin = clipMin_;
    worldMax = clipMax_;
    return clipped_;
  }
  // Drawn at this size (world units, before the object's scale) instead of the picture's own; a
  // picture made to stretch (preserveAspectRatio="none") fills it.
  void setSize(Vec2 worldSize);
  void clearSize();
  // With a size taller than the picture's shape, only this band of it (fractions of its height
  // from the top) stretches: what is above and below keeps its shape, as a cabinet grows a plain
  // stretch of its body.
  void setStretchBand(float fromTop, float toTop);
  // Drawn this far from its object's place (world units, before the object's scale), so a board
  // can be drawn about another centre than the point its children are placed from.
  void setOffset(Vec2 worldOffset);
  // Where its picture's centre stands in the world.
  Vec3 centre() const;
  // Half the drawn size in world units (its bounds' extent).
  Vec2 extents() const;

  void drawWorld(Renderer& r, const Camera& camera) override;
  float depth() const override;

 private:
  std::string sprite_;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool clipped_ = false;
  bool sized_ = false;
  Vec2 size_{};
  Vec2 offset_{};
  float bandFrom_ = -1, bandTo_ = -1;  // none: the whole picture stretches
  Vec2 clipMin_{}, clipMax_{};
};

}  // namespace engine
