/*
 * Finds a sprite's SVG by name, tells its size and turns it into pixels. Two maps are kept by
 * name: sizes, mostly read from the file's own header, and open rasteriser documents, opened on
 * first need by load(). Neither has a lock, so threads that draw rows go through
 * rasterizeRowsAlone, which opens and closes its own document. clear() empties both maps, and
 * setFolder calls it before changing folder.
 */
#include "engine/render/Sprites.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

#include "engine/render/ArtCache.hpp"
#include "engine/render/Rasterizer.hpp"
#include "engine/services/DevLog.hpp"

namespace engine {

namespace {
// A null handle records an open that failed, so load() neither tries nor logs it again before
// clear().
struct Loaded {
  Rasterizer::Document* handle = nullptr;
  Vec2 size{};
};
struct State {
  std::filesystem::path folder;
  std::map<std::string, Loaded, std::less<>> loaded;
};
State& state() {
  static State s;
  return s;
}

// The size an SVG file declares on its root element (width="N" height="N", in pixels), read
// without librsvg so that laying a scene out never waits for the rasteriser to load.
std::optional<Vec2> declaredSize(const std::filesystem::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  char buf[1024];
  // One byte is held back for the terminator, which strtof below needs to stop at the end of the
  // buffer.
  size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  buf[n] = 0;
  std::string_view head(buf, n);
  size_t svg = head.find("<svg");
  if (svg == std::string_view::npos) return std::nullopt;
  // If the tag's end lies beyond what was read, the length is huge and substr takes all that is
  // left, so the attributes seen so far still count.
  head = head.substr(svg, head.find('>', svg) - svg);
  auto attribute = [&](std::string_view name) -> std::optional<float> {
    for (size_t at = head.find(name); at != std::string_view::npos; at = head.find(name, at + 1)) {
      // The space before the name keeps stroke-width from being taken for width.
      if (at == 0 || head[at - 1] != ' ') continue;
      size_t q = at + name.size();
      if (head.substr(q, 2) != "=\"") continue;
      char* end = nullptr;
      float v = std::strtof(head.data() + q + 2, &end);
      // "120" and "120px" both give 120, while "100%" or "10em" gives nothing and naturalSize
      // falls back to the rasteriser.
      if (end && (*end == '"' || (end[0] == 'p' && end[1] == 'x')) && v > 0) return v;
      return std::nullopt;
    }
    return std::nullopt;
  };
  auto w = attribute("width"), h = attribute("height");
  if (!w || !h) return std::nullopt;
  return Vec2{*w, *h};
}

std::map<std::string, Vec2, std::less<>>& sizes() {
  static std::map<std::string, Vec2, std::less<>> m;
  return m;
}

const Loaded* load(std::string_view name) {
  auto& s = state();
  auto it = s.loaded.find(name);
  if (it != s.loaded.end()) return it->second.handle ? &it->second : nullptr;
  Loaded l;
  // Returns before anything is stored, so a rasteriser that is not ready yet is asked again next
  // time instead of counting as a failed sprite.
  if (!Rasterizer::ready()) return nullptr;
  std::string error;
  l.handle = Rasterizer::open(Sprites::file(name), l.size, error);
  if (!l.handle) DevLog::error("sprite '" + std::string(name) + "' " + error);
  auto [pos, _] = s.loaded.emplace(std::string(name), l);
  // Map entries do not move when others are added, so this pointer holds until clear().
  return pos->second.handle ? &pos->second : nullptr;
}
}  // namespace

void Sprites::setFolder(std::filesystem::path folder) {
  // Both maps are keyed by name alone, so entries from the old folder would answer for the new
  // one.
  clear();
  Rasterizer::prepare(folder);
  state().folder = std::move(folder);
}
const std::filesystem::path& Sprites::folder() {
  return state().folder;
}

bool Sprites::exists(std::string_view name) {
  return load(name) != nullptr;
}

Vec2 Sprites::naturalSize(std::string_view name) {
  auto it = sizes().find(name);
  if (it != sizes().end()) return it->second;
  Vec2 size{};
  if (auto declared = declaredSize(Sprites::file(name))) {
    size = *declared;
  } else if (const Loaded* l = load(name)) {
    size = l->size;
  }
  // A size of (0, 0) is kept like any other, until clear().
  sizes().emplace(std::string(name), size);
  return size;
}

namespace {
SDL_Surface* newSurface(int width, int height) {
  return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}
}  // namespace

std::filesystem::path Sprites::file(std::string_view name) {
  return state().folder / (std::string(name) + ".svg");
}

SDL_Surface* Sprites::rasterize(std::string_view name, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  // The cache is asked before load(), so a hit opens no document.
  if (SDL_Surface* kept = ArtCache::load(name, file(name), width, height)) return kept;
  const Loaded* l = load(name);
  if (!l) return nullptr;
  SDL_Surface* out = newSurface(width, height);
  if (!out) return nullptr;
  std::string error;
  Rasterizer::drawRows(l->handle, l->size, out, 0, height, error);
  // A picture with a drawing error is still returned, but is not stored, so the fault does not
  // outlast this call in the cache.
  if (!error.empty())
    DevLog::error("sprite '" + std::string(name) + "' cannot be drawn: " + error);
  else
    ArtCache::store(name, file(name), out);
  return out;
}

SDL_Surface* Sprites::newPicture(int width, int height) {
  return width > 0 && height > 0 ? newSurface(width, height) : nullptr;
}

bool Sprites::rasterizeRowsAlone(std::string_view name, SDL_Surface* into, int firstRow, int rows,
                                 std::string& error) {
  // The row range must lie wholly inside the surface. Threads sharing one surface need separate
  // ranges, and the folder must not change meanwhile, since file() reads it.
  if (!into || firstRow < 0 || rows <= 0 || firstRow + rows > into->h || !Rasterizer::ready()) return false;
  Vec2 size{};
  Rasterizer::Document* document = Rasterizer::open(file(name), size, error);
  if (!document) return false;
  Rasterizer::drawRows(document, size, into, firstRow, rows, error);
  Rasterizer::close(document);
  return error.empty();
}

void Sprites::clear() {
  sizes().clear();
  for (auto& [name, l] : state().loaded)
    Rasterizer::close(l.handle);
  state().loaded.clear();
}

}  // namespace engine
