#pragma once
#include <string>

#include "engine/ui/Graphic.hpp"

namespace engine {

// A sprite stretched over the element's rectangle (or a plain colour without a sprite).
class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(std::string sprite, Color c = Color::white()) : sprite_(std::move(sprite)) { color_ = c; }

  const std::string& sprite() const { return sprite_; }
  void setSprite(std::string name);
  bool preserveAspect = false;
  // Sizes the element to the sprite's own size in pixels.
  void setNativeSize();

  void draw(Renderer& r, const Placement& at) override;

 private:
  std::string sprite_;
};

}  // namespace engine
