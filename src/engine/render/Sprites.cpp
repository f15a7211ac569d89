#include "engine/render/Sprites.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>

#include "engine/render/ArtCache.hpp"
#include "engine/render/Cairo.hpp"
#include "engine/services/DevLog.hpp"

namespace engine {

namespace {
struct Loaded {
  RsvgHandle* handle = nullptr;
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
  size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  buf[n] = 0;
  std::string_view head(buf, n);
  size_t svg = head.find("<svg");
  if (svg == std::string_view::npos) return std::nullopt;
  head = head.substr(svg, head.find('>', svg) - svg);
  auto attribute = [&](std::string_view name) -> std::optional<float> {
    for (size_t at = head.find(name); at != std::string_view::npos; at = head.find(name, at + 1)) {
      if (at == 0 || head[at - 1] != ' ') continue;
      size_t q = at + name.size();
      if (head.substr(q, 2) != "=\"") continue;
      char* end = nullptr;
      float v = std::strtof(head.data() + q + 2, &end);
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

// Reads an SVG and its size in pixels; null, with error saying why, when it cannot be read.
RsvgHandle* openSvg(const Cairo* c, const std::filesystem::path& path, Vec2& size, std::string& error) {
  GError* err = nullptr;
  RsvgHandle* handle = c->rsvg_handle_new_from_file(path.c_str(), &err);
  if (!handle) {
    error = "cannot be read from " + path.string() + ": " + (err ? err->message : "unknown error");
    if (err) c->g_error_free(err);
    return nullptr;
  }
  gdouble w = 0, h = 0;
  if (!c->rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) {
    RsvgRectangle ink{}, logical{};
    c->rsvg_handle_get_geometry_for_element(handle, nullptr, &ink, &logical, nullptr);
    w = logical.width;
    h = logical.height;
  }
  size = {float(w), float(h)};
  return handle;
}

const Loaded* load(std::string_view name) {
  auto& s = state();
  auto it = s.loaded.find(name);
  if (it != s.loaded.end()) return it->second.handle ? &it->second : nullptr;
  Loaded l;
  const Cairo* c = Cairo::get();
  if (!c) return nullptr;
  std::string error;
  l.handle = openSvg(c, Sprites::file(name), l.size, error);
  if (!l.handle) DevLog::error("sprite '" + std::string(name) + "' " + error);
  auto [pos, _] = s.loaded.emplace(std::string(name), l);
  return pos->second.handle ? &pos->second : nullptr;
}
}  // namespace

void Sprites::setFolder(std::filesystem::path folder) {
  clear();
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
  sizes().emplace(std::string(name), size);
  return size;
}

namespace {
// Draws rows [firstRow, firstRow + rows) of a loaded SVG filling width x height into the same rows
// of out (ARGB8888, straight alpha); error gets librsvg's complaint, if any.
void renderRows(const Cairo* c, RsvgHandle* handle, Vec2 size, int width, int height, int firstRow, int rows,
                SDL_Surface* out, std::string& error) {
  cairo_surface_t* cs = c->cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, rows);
  cairo_t* cr = c->cairo_create(cs);
  c->cairo_translate(cr, 0, -firstRow);
  // Stretch to the box: the art is drawn for the proportions it is shown at.
  c->cairo_scale(cr, width / double(size.x), height / double(size.y));
  RsvgRectangle viewport{0, 0, size.x, size.y};
  GError* err = nullptr;
  if (!c->rsvg_handle_render_document(handle, cr, &viewport, &err)) {
    error = err ? err->message : "?";
    if (err) c->g_error_free(err);
  }
  c->cairo_destroy(cr);
  c->cairo_surface_flush(cs);
  const unsigned char* src = c->cairo_image_surface_get_data(cs);
  int stride = c->cairo_image_surface_get_stride(cs);
  for (int y = 0; y < rows; ++y) {
    const uint32_t* in = reinterpret_cast<const uint32_t*>(src + y * stride);
    uint32_t* o =
        reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(out->pixels) + (firstRow + y) * out->pitch);
    for (int x = 0; x < width; ++x) {
      // Cairo keeps premultiplied alpha; SDL blends straight alpha.
      uint32_t p = in[x];
      uint32_t a = p >> 24;
      if (a == 0) {
        o[x] = 0;
        continue;
      }
      uint32_t r = ((p >> 16) & 0xff) * 255 / a, g = ((p >> 8) & 0xff) * 255 / a, b = (p & 0xff) * 255 / a;
      o[x] = (a << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
    }
  }
  c->cairo_surface_destroy(cs);
}

SDL_Surface* newSurface(int width, int height) {
  return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}
}  // namespace

std::filesystem::path Sprites::file(std::string_view name) {
  return state().folder / (std::string(name) + ".svg");
}

SDL_Surface* Sprites::rasterize(std::string_view name, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  if (SDL_Surface* kept = ArtCache::load(name, file(name), width, height)) return kept;
  const Loaded* l = load(name);
  if (!l) return nullptr;
  SDL_Surface* out = newSurface(width, height);
  if (!out) return nullptr;
  std::string error;
  renderRows(Cairo::get(), l->handle, l->size, width, height, 0, height, out, error);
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
  const Cairo* c = Cairo::get();
  if (!c || !into || firstRow < 0 || rows <= 0 || firstRow + rows > into->h) return false;
  Vec2 size{};
  RsvgHandle* handle = openSvg(c, file(name), size, error);
  if (!handle) return false;
  renderRows(c, handle, size, into->w, into->h, firstRow, rows, into, error);
  c->g_object_unref(handle);
  return error.empty();
}

void Sprites::clear() {
  sizes().clear();
  for (auto& [name, l] : state().loaded)
    if (l.handle) Cairo::get()->g_object_unref(l.handle);
  state().loaded.clear();
}

}  // namespace engine
