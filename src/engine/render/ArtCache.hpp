#pragma once
#include <filesystem>
#include <string_view>

struct SDL_Surface;

namespace engine {

// Rasterised sprites kept on disk, so a start does not wait for the rasteriser: one file per
// sprite and size, holding the pixels with a hash of the SVG they were drawn from and a hash of
// the pixels themselves. A file is used only when both still match; anything else is drawn again.
// Safe on any thread.
class ArtCache {
 public:
  // Where the files go; an empty folder keeps nothing.
  static void setFolder(std::filesystem::path folder);
  static std::filesystem::path folder();
  // The sprite at this size as kept, checked against the SVG at svgPath; null when there is none
  // that can be trusted.
  static SDL_Surface* load(std::string_view name, const std::filesystem::path& svgPath, int width,
                           int height);
  // Keeps a freshly drawn picture (ARGB8888); a failure to write only means it is drawn again.
  static void store(std::string_view name, const std::filesystem::path& svgPath, const SDL_Surface* picture);
};

}  // namespace engine
