/*
 * Draws SVG pictures through librsvg and cairo, both reached by the function table that
 * Cairo::get() returns, or null when they are missing. open() hands out a librsvg handle as an
 * opaque Document, drawRows() renders a band of it into an SDL surface, and close() gives the
 * handle back. Cairo's premultiplied pixels are turned into SDL's straight alpha on the way out.
 * Calls that report failures do so by text, not by exceptions.
 */
#include <SDL.h>

#include <algorithm>

#include "engine/render/Cairo.hpp"
#include "engine/render/Rasterizer.hpp"

// The desktop draws its art with librsvg over cairo, loaded at the first picture.
namespace engine {

namespace {
// A document is librsvg's own handle under the seam's name.
RsvgHandle* handleOf(Rasterizer::Document* d) {
  // Document is never defined in this build; the pointer is only cast back and forth and must not
  // be dereferenced as a Document.
  return reinterpret_cast<RsvgHandle*>(d);
}
}  // namespace

// librsvg reads each file when it is first drawn.
void Rasterizer::prepare(const std::filesystem::path&) {}

bool Rasterizer::ready() {
  return Cairo::get() != nullptr;
}

Rasterizer::Document* Rasterizer::open(const std::filesystem::path& file, Vec2& size, std::string& error) {
  const Cairo* c = Cairo::get();
  if (!c) {
    error = "cannot be drawn without librsvg";
    return nullptr;
  }
  GError* err = nullptr;
  RsvgHandle* handle = c->rsvg_handle_new_from_file(file.c_str(), &err);
  if (!handle) {
    error = "cannot be read from " + file.string() + ": " + (err ? err->message : "unknown error");
    if (err) c->g_error_free(err);
    return nullptr;
  }
  // A file without a usable size of its own, such as one sized in percent, takes the logical
  // rectangle of the whole document instead; the null id asks for all of it.
  gdouble w = 0, h = 0;
  if (!c->rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) {
    RsvgRectangle ink{}, logical{};
    c->rsvg_handle_get_geometry_for_element(handle, nullptr, &ink, &logical, nullptr);
    w = logical.width;
    h = logical.height;
  }
  size = {float(w), float(h)};
  return reinterpret_cast<Document*>(handle);
}

void Rasterizer::close(Document* document) {
  // Drops the reference that open() received; a null document is ignored.
  if (const Cairo* c = Cairo::get(); c && document) c->g_object_unref(handleOf(document));
}

void Rasterizer::drawRows(Document* document, Vec2 size, SDL_Surface* out, int firstRow, int rows,
                          std::string& error) {
  const Cairo* c = Cairo::get();
  if (!c || !document) return;
  const int width = out->w, height = out->h;
  // The surface holds just the asked rows, and the drawing is moved up to meet it: with firstRow
  // 128, picture row 128 lands on surface row 0. The move comes before the scale, so it counts in
  // output pixels.
  cairo_surface_t* cs = c->cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, rows);
  cairo_t* cr = c->cairo_create(cs);
  c->cairo_translate(cr, 0, -firstRow);
  // Stretch to the box: the art is drawn for the proportions it is shown at.
  c->cairo_scale(cr, width / double(size.x), height / double(size.y));
  RsvgRectangle viewport{0, 0, size.x, size.y};
  GError* err = nullptr;
  // A failure only fills in error; the rows are still copied out below, so the caller has to check
  // error before using the picture.
  if (!c->rsvg_handle_render_document(handleOf(document), cr, &viewport, &err)) {
    error = err ? err->message : "?";
    if (err) c->g_error_free(err);
  }
  c->cairo_destroy(cr);
  // Cairo may hold back drawing; the flush must come before its pixels are read directly.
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
      // Undoes the premultiplying: at alpha 128 a stored 64 becomes 64 * 255 / 128 = 127. A
      // channel that exceeds its alpha would come out above 255 and spill into its neighbour,
      // hence the clamp.
      uint32_t r = ((p >> 16) & 0xff) * 255 / a, g = ((p >> 8) & 0xff) * 255 / a, b = (p & 0xff) * 255 / a;
      o[x] = (a << 24) | (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
    }
  }
  c->cairo_surface_destroy(cs);
}

std::string Rasterizer::writePng(SDL_Surface* s, const std::string& file) {
  const Cairo* c = Cairo::get();
  if (!c) return "cannot write " + file + ": cairo is missing";
  // Cairo borrows the pixels here instead of copying them, so the surface stays locked until
  // cairo's wrapper around them is destroyed.
  SDL_LockSurface(s);
  // Every pixel is opaque, so straight and premultiplied alpha agree.
  cairo_surface_t* cs = c->cairo_image_surface_create_for_data(static_cast<unsigned char*>(s->pixels),
                                                               CAIRO_FORMAT_ARGB32, s->w, s->h, s->pitch);
  cairo_status_t st = c->cairo_surface_write_to_png(cs, file.c_str());
  c->cairo_surface_destroy(cs);
  SDL_UnlockSurface(s);
  if (st != CAIRO_STATUS_SUCCESS) return "cannot write " + file + ": " + c->cairo_status_to_string(st);
  return "";
}

}  // namespace engine
