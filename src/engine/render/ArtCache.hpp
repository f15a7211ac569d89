#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>

struct SDL_Surface;

namespace engine {

// Rasterised sprites kept on disk, so a start does not wait for the rasteriser: one file per
// sprite and size, holding the pixels with a hash of the SVG they were drawn from and a hash of
// the pixels themselves. A file is used only when both still match; anything else is drawn again.
// The folder keeps to a budget: past it, the files used least recently go first (a size the
// window no longer has), and nothing is kept when the disk is nearly full, so the art never takes
// the room the saved progress needs. Safe on any thread.
class ArtCache {
 public:
  static constexpr uintmax_t kBudget = uintmax_t(64) << 20;
  // Free space always left on the disk.
  static constexpr uintmax_t kReserve = uintmax_t(64) << 20;
  // For tests: another budget (and reserve).
  static void setBudget(uintmax_t budget, uintmax_t reserve = kReserve);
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
