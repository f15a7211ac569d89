#pragma once
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/SoftwareRaster.hpp"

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
  // Without persistent: the target may be sent to the screen in parts (a window through OpenGL),
  // so updatedAreas says where each frame differs from the last. With holdsLast, set before a
  // frame, the target still holds the last frame (its back buffer was sent in parts, not
  // swapped), and only where this one differs is drawn.
  bool inParts = false;
  bool holdsLast = false;
  // With persistent: the target's pixels, when they are a plain surface (a window's own, or a
  // screenshot's), so a shaken world can be moved over them in place instead of drawn whole.
  void setOwnPixels(SDL_Surface* s) { ownPixels_ = s; }
  static constexpr int kTile = 128;
  // A mixed tile is drawn in runs of these finer squares: where a cabinet's window or a panel's
  // edge crosses a tile, only its edge is blended.
  static constexpr int kFineTile = 32;
  // What each kTile square of a large texture holds, row by row from its top left: blended,
  // copied (no transparent pixel) or skipped (no visible pixel); and each kFineTile square.
  enum class TileKind : uint8_t { Mixed, Opaque, Clear };
  struct Tiles {
    int across = 0;
    std::vector<TileKind> kinds;
    int fineAcross = 0;
    std::vector<TileKind> fine;
  };

  void begin(int width, int height);
  void clear(SDL_Color c);
  // A texture drawn unturned into a whole-pixel box; opaque: copied, not blended. With its
  // straight pixels given, a copy at its own size over the target's own pixels is made on the CPU.
  void copy(SDL_Texture* tex, SDL_Color tint, bool opaque, const SDL_Rect& dst, const Tiles* tiles = nullptr,
            const SoftwareRaster::Pixels* straight = nullptr);
  // Turned or mapped pictures: with the texture's pixels given they are drawn on the CPU.
  void copyEx(SDL_Texture* tex, SDL_Color tint, const SDL_FRect& dst, double angle, int flip,
              const SoftwareRaster::Pixels* pixels = nullptr);
  void fill(SDL_Color c, const SDL_FRect& r);
  void geometry(SDL_Texture* tex, std::vector<SDL_Vertex> vertices,
                const SoftwareRaster::Pixels* pixels = nullptr);
  void setClip(const SDL_Rect* r);
  // What is recorded from now on is drawn moved by whole pixels (the world under a camera shake).
  // A frame whose first op, its clear, moves so moves the kept picture with it: what stands still
  // in the world stays kept.
  void setShift(int dx, int dy) { shiftX_ = dx, shiftY_ = dy; }
  // Puts the frame together on the renderer.
  void end();
  // A texture was destroyed, or the target was lost: nothing recorded before is trusted.
  void forget();

  // How the last frame was put together.
  struct Stats {
    size_t ops = 0, drawn = 0;  // drawn: ops drawn plainly, or areas drawn again over the kept picture
    bool fromKept = false;
    bool moved = false;  // the held picture was moved with a shaken world
  };
  const Stats& lastFrame() const { return stats_; }
  // With persistent or inParts: where the last frame differs from the one before ({0, 0, 0, 0}
  // alone: nowhere), or empty when it differs everywhere or the one before is unknown.
  const std::vector<SDL_Rect>& updatedAreas() const { return updated_; }

 private:
  struct Op;
  struct Kept {
    uint64_t hash;
    SDL_Rect bounds;
    int dx, dy;  // the shift it was drawn with
  };
  void record(Op op);
  void run(const Op& op, const SDL_Rect* within = nullptr);
  bool ensureTarget();

  SDL_Renderer* sdl_;
  int width_ = 0, height_ = 0;
  bool clipped_ = false;
  SDL_Rect clip_{};
  std::vector<Op> ops_;
  std::vector<int> match(const std::vector<Kept>& held, std::vector<SDL_Rect>& stale, int mx, int my) const;
  void mergeAreas(std::vector<SDL_Rect>& areas) const;
  struct Part {
    const Op* op;  // null: hidden, left out
    SDL_Rect clip;
  };
  std::vector<Part> partsOf(const SDL_Rect& area, bool& backgroundShows) const;
  void redraw(const SDL_Rect& area, SDL_Color background);
  void redraw(const SDL_Rect& area, SDL_Color background, const std::vector<Part>& parts,
              bool backgroundShows);
  void redrawAll(const std::vector<SDL_Rect>& areas, SDL_Color background);
  bool changedAreas(const std::vector<Kept>& held, int mx, int my, std::vector<SDL_Rect>& areas) const;
  bool sinceLast(int& mx, int& my, std::vector<SDL_Rect>& areas) const;
  void drewOver(size_t areas, bool moved);
  void drawAll();
  void finishFrame();
  bool moveOwnPixels(int mx, int my);
  SDL_Surface* ownPixels_ = nullptr;
  void endPersistent();

  int shiftX_ = 0, shiftY_ = 0;
  SDL_Texture* scratch_ = nullptr;  // what the CPU drew, copied in from here
  int scratchW_ = 0, scratchH_ = 0;
  bool drawOnCpu(const Op& op, const SDL_Rect* clip);
  // Drawing straight into the target's own pixels, with SDL's renderer only where the CPU's
  // paths do not reach (tinted pictures, filled shapes): what SDL was asked to draw is drawn
  // before the CPU touches the pixels, so the order holds.
  bool direct() const;
  uint32_t* ownRow(int y) const;
  void sdlDone();
  bool sdlPending_ = false;
  static SDL_Rect sourceOf(const Op& op);  // the part of its picture a copy draws
  bool copiesOnCpu(const Op& op) const;
  bool onCpuAlone(const Op& op) const;  // drawn with no call to SDL
  bool copyOnCpu(const Op& op, const SDL_Rect* clip);
  void fillOnCpu(const SDL_Rect& area, SDL_Color c);
  std::unordered_map<uint64_t, int> ages_;  // by op hash: frames running it has been drawn
  std::vector<uint64_t> lastCandidate_;     // what the last frame found worth keeping
  std::vector<Kept> kept_;                  // what the kept picture holds, in order
  std::vector<Kept> last_;                  // what the last frame drew, in order
  SDL_Texture* keptPicture_ = nullptr;
  std::vector<SDL_Rect> updated_;
  bool drewBefore_ = false;  // last_ is the last frame
  Stats stats_;
  // While running ops: the clip in force on the current target.
  bool runClipped_ = false;
  SDL_Rect runClip_{};
};

}  // namespace engine
