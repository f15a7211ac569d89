#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Math.hpp"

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
  // The SVG file a sprite is drawn from.
  static std::filesystem::path file(std::string_view name);
  // The natural size in pixels; (0, 0) for a sprite that is not there.
  static Vec2 naturalSize(std::string_view name);
  // A new surface (ARGB8888, straight alpha) of the sprite drawn to fill width x height, or null;
  // taken from the art cache when it holds a picture it can vouch for, and kept there when drawn.
  static SDL_Surface* rasterize(std::string_view name, int width, int height);
  // For drawing one sprite on several threads at once: a blank picture, and rows of the sprite
  // drawn to fill it. Safe on any thread: the file is read afresh and nothing shared is touched;
  // a fault is put in error rather than logged.
  static SDL_Surface* newPicture(int width, int height);
  static bool rasterizeRowsAlone(std::string_view name, SDL_Surface* into, int firstRow, int rows,
                                 std::string& error);
  static void clear();
};

}  // namespace engine
