#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Math.hpp"

struct SDL_Surface;

namespace engine {

// The art: assets/sprites/NAME.svg, rasterised at the size it is drawn at. A sprite's natural
// size is the SVG's own size in pixels; world sprites show 100 of those pixels per world unit.
class Sprites {
 public:
  static constexpr float kPixelsPerUnit = 100;

  static void setFolder(std::filesystem::path folder);
  static const std::filesystem::path& folder();
  static bool exists(std::string_view name);
  // The natural size in pixels; (0, 0) for a sprite that is not there.
  static Vec2 naturalSize(std::string_view name);
  // A new surface (ARGB8888, straight alpha) of the sprite drawn to fill width x height, or null.
  static SDL_Surface* rasterize(std::string_view name, int width, int height);
  static void clear();
};

}  // namespace engine
