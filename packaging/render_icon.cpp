// Renders the game's SVG icon to a square PNG of the given size, for the icon theme's sizes.
// Usage: render_icon ICON.svg SIZE OUT.png
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render_icon ICON.svg SIZE OUT.png\n");
    return 2;
  }
  // Text that is no number comes back from atoi as 0 and is refused with the other bad sizes. At
  // the limit of 4096 the four-byte pixels take 64 MiB.
  int size = std::atoi(argv[2]);
  if (size <= 0 || size > 4096) {
    std::fprintf(stderr, "render_icon: bad size '%s'\n", argv[2]);
    return 2;
  }
  GError* error = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_file(argv[1], &error);
  if (!svg) {
    std::fprintf(stderr, "render_icon: %s: %s\n", argv[1], error ? error->message : "cannot read");
    return 1;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  // The drawing is scaled to fit this square with its proportions kept, so an icon that is not
  // square gets transparent margins.
  RsvgRectangle viewport{0, 0, double(size), double(size)};
  bool drawn = rsvg_handle_render_document(svg, cr, &viewport, &error);
  cairo_destroy(cr);
  // From here a failure only sets the status, with no early return, so the surface, the handle and
  // any error are released on every path.
  int status = 0;
  if (!drawn) {
    std::fprintf(stderr, "render_icon: %s: %s\n", argv[1], error ? error->message : "cannot draw");
    status = 1;
  } else if (cairo_surface_write_to_png(surface, argv[3]) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "render_icon: cannot write %s\n", argv[3]);
    status = 1;
  }
  cairo_surface_destroy(surface);
  g_object_unref(svg);
  if (error) g_error_free(error);
  return status;
}
