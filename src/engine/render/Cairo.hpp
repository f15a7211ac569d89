#pragma once
#include <cairo.h>
#include <librsvg/rsvg.h>

namespace engine {

// librsvg and cairo, loaded when the first picture is drawn rather than at start-up: they and
// what they pull in take longer to load than the rest of the game, and headless runs that draw
// nothing never need them.
struct Cairo {
  decltype(&::rsvg_handle_new_from_file) rsvg_handle_new_from_file;
  decltype(&::rsvg_handle_get_intrinsic_size_in_pixels) rsvg_handle_get_intrinsic_size_in_pixels;
  decltype(&::rsvg_handle_get_geometry_for_element) rsvg_handle_get_geometry_for_element;
  decltype(&::rsvg_handle_render_document) rsvg_handle_render_document;
  decltype(&::g_object_unref) g_object_unref;
  decltype(&::g_error_free) g_error_free;
  decltype(&::cairo_image_surface_create) cairo_image_surface_create;
  decltype(&::cairo_image_surface_create_for_data) cairo_image_surface_create_for_data;
  decltype(&::cairo_image_surface_get_data) cairo_image_surface_get_data;
  decltype(&::cairo_image_surface_get_stride) cairo_image_surface_get_stride;
  decltype(&::cairo_surface_flush) cairo_surface_flush;
  decltype(&::cairo_surface_destroy) cairo_surface_destroy;
  decltype(&::cairo_surface_write_to_png) cairo_surface_write_to_png;
  decltype(&::cairo_status_to_string) cairo_status_to_string;
  decltype(&::cairo_create) cairo_create;
  decltype(&::cairo_scale) cairo_scale;
  decltype(&::cairo_translate) cairo_translate;
  decltype(&::cairo_destroy) cairo_destroy;

  // The loaded libraries, or null (logged once) when they cannot be loaded.
  static const Cairo* get();
};

}  // namespace engine
