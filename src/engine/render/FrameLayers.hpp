#pragma once
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// A frame's drawing, recorded and then put together: what is drawn exactly as in the frames
// before, and lies under nothing that changed, is kept in one picture and copied in; the rest is
// drawn over it in order. The result is the frame drawn plainly, pixel for pixel, for far less
// blending when little moves. Large unturned pictures are recorded in tiles, so a small change
// over a backdrop redraws only the tiles it touches.
class FrameLayers {
 public:
  explicit FrameLayers(SDL_Renderer* sdl);
  ~FrameLayers();
  FrameLayers(const FrameLayers&) = delete;
  FrameLayers& operator=(const FrameLayers&) = delete;

  bool enabled = true;
  // The target keeps its pixels from one frame to the next (a window's own surface): each frame
  // then draws again only where it differs from the last, and says where in updatedAreas.
  bool persistent = false;
  static constexpr int kTile = 128;
  // What each kTile square of a large texture holds, row by row from its top left: blended,
  // copied (no transparent pixel) or skipped (no visible pixel).
  enum class TileKind : uint8_t { Mixed, Opaque, Clear };
  struct Tiles {
    int across = 0;
    std::vector<TileKind> kinds;
  };

  void begin(int width, int height);
  void clear(SDL_Color c);
  // A texture drawn unturned into a whole-pixel box; opaque: copied, not blended.
  void copy(SDL_Texture* tex, SDL_Color tint, bool opaque, const SDL_Rect& dst, const Tiles* tiles = nullptr);
  void copyEx(SDL_Texture* tex, SDL_Color tint, const SDL_FRect& dst, double angle, int flip);
  void fill(SDL_Color c, const SDL_FRect& r);
  void geometry(SDL_Texture* tex, std::vector<SDL_Vertex> vertices);
  void setClip(const SDL_Rect* r);
  // Puts the frame together on the renderer.
  void end();
  // A texture was destroyed, or the target was lost: nothing recorded before is trusted.
  void forget();

  // How the last frame was put together.
  struct Stats {
    size_t ops = 0, drawn = 0;  // drawn: ops drawn plainly, or areas drawn again over the kept picture
    bool fromKept = false;
  };
  const Stats& lastFrame() const { return stats_; }
  // With persistent: the areas the last frame drew, or empty when it drew everything.
  const std::vector<SDL_Rect>& updatedAreas() const { return updated_; }

 private:
  struct Op;
  void record(Op op);
  void run(const Op& op, const SDL_Rect* within = nullptr);
  bool ensureTarget();

  SDL_Renderer* sdl_;
  int width_ = 0, height_ = 0;
  bool clipped_ = false;
  SDL_Rect clip_{};
  std::vector<Op> ops_;
  std::vector<char> match(std::vector<SDL_Rect>& stale) const;
  void mergeAreas(std::vector<SDL_Rect>& areas);
  void redraw(const SDL_Rect& area, SDL_Color background);
  void endPersistent();

  struct Kept {
    uint64_t hash;
    SDL_Rect bounds;
  };
  std::unordered_map<uint64_t, int> ages_;  // by op hash: frames running it has been drawn
  std::vector<uint64_t> lastCandidate_;     // what the last frame found worth keeping
  std::vector<Kept> kept_;                  // what the kept picture holds, in order
  SDL_Texture* keptPicture_ = nullptr;
  std::vector<SDL_Rect> updated_;
  bool drewBefore_ = false;  // persistent: the target holds the last frame
  Stats stats_;
  // While running ops: the clip in force on the current target.
  bool runClipped_ = false;
  SDL_Rect runClip_{};
};

}  // namespace engine
