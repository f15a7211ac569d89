#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Math.hpp"
#include "engine/render/FrameLayers.hpp"
#include "engine/render/SoftwareRaster.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Camera;
class FrameLayers;
class TextRenderer;

// Draws frames on an SDL renderer: the world through the main camera, then every canvas over it.
// Positions are screen pixels, origin at the bottom left, y up.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* sdl);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The renderer frames are drawn with (the window's, or the one a screenshot uses).
  static Renderer* current();
  static void setCurrent(Renderer* r);

  SDL_Renderer* sdl() const { return sdl_; }
  int width() const;
  int height() const;

  void drawFrame();

  // The art of a frame, rasterised on worker threads: start goes through the frame without
  // drawing it and sets the threads to every sprite it would rasterise one after another; adopt
  // waits for them and keeps the pictures. A renderer made with no SDL renderer can start one
  // (while SDL is still making the window's), and the window's renderer adopt it.
  class Prefetch;
  struct PrefetchEnd {
    void operator()(Prefetch* p) const;
  };
  using PrefetchPtr = std::unique_ptr<Prefetch, PrefetchEnd>;
  PrefetchPtr startPrefetch();
  void adopt(PrefetchPtr prefetch);
  // How many rasterised sprites it holds.
  size_t spriteCount() const;
  // A window's frames never wait for art: a picture not yet rasterised is rasterised on worker
  // threads and drawn from the frame it is ready. A new scene or size waits up to kArtWaitMs for its
  // art first, so art kept on disk still shows in its first frame. Off (screenshots, tests): every
  // frame waits for all of its art.
  static constexpr int kArtWaitMs = 12;
  static constexpr int kDrawnAtOnce = 96 * 96;  // pixels: smaller pictures are never put off
  void setArtInBackground(bool on, int waitMs = kArtWaitMs) {
    background_ = on;
    artWaitMs_ = waitMs;
  }
  // Whether pictures asked for are still being rasterised.
  bool artPending() const { return !inFlight_.empty(); }
  // What does not change from frame to frame is kept in one picture (on by default).
  FrameLayers* layers() { return layers_.get(); }
  // How many pictures it holds rasterised: a panel popping in must not add one a size it passes.
  size_t textureCount() const { return textures_.size(); }

  // A sprite rasterised at this size in pixels (cached); null if the sprite is not there.
  SDL_Texture* sprite(std::string_view name, float width, float height);
  // The sprite drawn width wide at its own shape, then made height tall by stretching only the
  // band between fromTop and toTop (fractions of its height): one picture, drawn as any other.
  SDL_Texture* bandedSprite(std::string_view name, float width, float height, float fromTop, float toTop);
  // Cached surfaces made by make, under key; for text and other generated pictures.
  SDL_Texture* cached(const std::string& key, SDL_Surface* (*make)(const void*), const void* arg);
  TextRenderer& text();
  // What is drawn over the world each frame, after it: the interface's canvases, which the ui
  // module hands in when its first canvas wakes (the renderer knows nothing of them).
  static void setOverlayPass(void (*pass)(Renderer&));

  // A texture into the box centred at (cx, cy), turned by angle degrees anticlockwise.
  void draw(SDL_Texture* tex, float cx, float cy, float w, float h, float angle, Color tint,
            bool flipX = false, bool flipY = false);
  void fillRect(float x, float y, float w, float h, Color color);
  // Limits drawing to a box (screen pixels, y up) until clearClip.
  void clipTo(float x, float y, float w, float h);
  void clearClip();
  void clear(Color color);
  // Textured triangles: xy in screen pixels (y up), uv, colour per vertex.
  struct Vertex {
    float x, y, u, v;
    Color color;
  };
  void triangles(SDL_Texture* tex, const Vertex* vertices, int count);

 private:
  SDL_Texture* insert(const std::string& key, SDL_Surface* surface);
  void destroyTexture(SDL_Texture* t);
  // A texture's pixels, for pictures the software renderer turns or maps onto triangles itself.
  bool pixelsOf(SDL_Texture* tex, SoftwareRaster::Pixels& out);

  struct Wanted {
    std::string key, name;
    int w, h;
    // A banded sprite: the picture made bandedHeight tall by stretching [from, to) of it.
    int bandedHeight = 0;
    float from = 0, to = 0;
  };
  std::vector<Wanted>* collecting_ = nullptr;  // during startPrefetch: draws nothing, notes sprites
  void drawLayers();
  // Art in the background: what arrived is taken; a new scene or size is looked through first.
  void takeArrivedArt();
  void lookAhead();
  void rasterizeMissed();
  SDL_Texture* note(Wanted wanted);    // collecting: noted once
  SDL_Texture* missed(Wanted wanted);  // in the background: rasterised once

  bool background_ = false;
  int artWaitMs_ = kArtWaitMs;
  PrefetchPtr batch_;                         // the pictures being rasterised
  std::vector<Wanted> missed_;                // asked for since it began
  std::unordered_set<std::string> inFlight_;  // keys of both
  std::unordered_set<std::string> failed_;    // never asked for again
  uint64_t seenLoads_ = 0;
  int seenWidth_ = 0, seenHeight_ = 0;

  SDL_Renderer* sdl_;
  struct Entry {
    SDL_Texture* texture;
    std::list<std::string>::iterator age;
  };
  std::unordered_map<std::string, Entry> textures_;
  std::list<std::string> ages_;  // most recently used first
  // Textures with no transparent pixel: drawn unturned at full alpha they are copied, not
  // blended, which a software renderer does several times faster.
  std::unordered_set<SDL_Texture*> opaque_;
  // For large textures: which of their tiles are opaque, or show nothing at all.
  std::unordered_map<SDL_Texture*, FrameLayers::Tiles> tiles_;
  std::unique_ptr<TextRenderer> text_;
  std::unique_ptr<FrameLayers> layers_;
  bool inFrame_ = false;
  bool software_ = false;  // drawing on the CPU, with render targets
  std::unordered_map<SDL_Texture*, SDL_Surface*> pixels_;
  // Drawing on the CPU: the pictures' pixels as rasterised.
  std::unordered_map<SDL_Texture*, SDL_Surface*> straight_;
  std::vector<SDL_Texture*> doomed_;  // evicted while a frame is recorded: destroyed after it
  std::vector<SDL_Surface*> doomedSurfaces_;
};

// Something drawn in the world pass: sprites, particles, cubes.
class WorldDrawable {
 public:
  virtual ~WorldDrawable() = default;
  int sortingOrder = 0;
  virtual void drawWorld(Renderer& r, const Camera& camera) = 0;
  // Depth for drawing order within a sorting order: farther first.
  virtual float depth() const = 0;
};

}  // namespace engine
