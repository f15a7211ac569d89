/*
 * Opens librsvg, cairo, gobject and glib by their Linux library names and fills a table of
 * function pointers from them. load succeeds only when every library and function is found; get
 * runs it at the first call and keeps the outcome for later ones.
 */
#include "engine/render/Cairo.hpp"

#include <SDL.h>

#include <string>

#include "engine/services/DevLog.hpp"

namespace engine {

namespace {

// Fn is deduced from the table's field, so the cast takes the type declared in the library's
// header.
template <class Fn>
bool bind(void* lib, const char* name, Fn& out) {
  out = reinterpret_cast<Fn>(SDL_LoadFunction(lib, name));
  return out != nullptr;
}

bool load(Cairo& c) {
  void* rsvg = SDL_LoadObject("librsvg-2.so.2");
  void* cairo = SDL_LoadObject("libcairo.so.2");
  void* gobject = SDL_LoadObject("libgobject-2.0.so.0");
  void* glib = SDL_LoadObject("libglib-2.0.so.0");
  // On success the libraries stay loaded, since the table's pointers lead into them.
  if (!rsvg || !cairo || !gobject || !glib) return false;
  // The chain stops at the first missing function, so SDL_GetError still tells of that one.
  return bind(rsvg, "rsvg_handle_new_from_file", c.rsvg_handle_new_from_file) &&
         bind(rsvg, "rsvg_handle_get_intrinsic_size_in_pixels", c.rsvg_handle_get_intrinsic_size_in_pixels) &&
         bind(rsvg, "rsvg_handle_get_geometry_for_element", c.rsvg_handle_get_geometry_for_element) &&
         bind(rsvg, "rsvg_handle_render_document", c.rsvg_handle_render_document) &&
         bind(gobject, "g_object_unref", c.g_object_unref) && bind(glib, "g_error_free", c.g_error_free) &&
         bind(cairo, "cairo_image_surface_create", c.cairo_image_surface_create) &&
         bind(cairo, "cairo_image_surface_create_for_data", c.cairo_image_surface_create_for_data) &&
         bind(cairo, "cairo_image_surface_get_data", c.cairo_image_surface_get_data) &&
         bind(cairo, "cairo_image_surface_get_stride", c.cairo_image_surface_get_stride) &&
         bind(cairo, "cairo_surface_flush", c.cairo_surface_flush) &&
         bind(cairo, "cairo_surface_destroy", c.cairo_surface_destroy) &&
         bind(cairo, "cairo_surface_write_to_png", c.cairo_surface_write_to_png) &&
         bind(cairo, "cairo_status_to_string", c.cairo_status_to_string) &&
         bind(cairo, "cairo_create", c.cairo_create) && bind(cairo, "cairo_scale", c.cairo_scale) &&
         bind(cairo, "cairo_translate", c.cairo_translate) && bind(cairo, "cairo_destroy", c.cairo_destroy);
}

}  // namespace

const Cairo* Cairo::get() {
  static Cairo api{};
  // Runs once, even with several threads calling. A failure is not tried again, and the
  // half-filled table is never handed out.
  static const bool ok = [] {
    bool loaded = load(api);
    if (!loaded)
      DevLog::error(std::string("pictures cannot be drawn: librsvg or cairo is missing (") + SDL_GetError() +
                    ")");
    return loaded;
  }();
  return ok ? &api : nullptr;
}

}  // namespace engine
