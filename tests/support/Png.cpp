/*
 * Decodes a PNG through cairo into a packed array for at() to probe. If loading fails, the width
 * stays 0 and ok() is false.
 */
#include "support/Png.hpp"

#include <cairo.h>

namespace testing_support {

Png::Png(const std::string& file) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    width = cairo_image_surface_get_width(s);
    height = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* d = cairo_image_surface_get_data(s);
    pixels_.resize(size_t(width) * size_t(height));
    // Rows are stride bytes apart, which can exceed width * 4, so they are copied without the
    // padding.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        pixels_[size_t(y) * size_t(width) + size_t(x)] = reinterpret_cast<const uint32_t*>(d + y * stride)[x];
  }
  cairo_surface_destroy(s);
}

Rgba Png::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1, -1};
  uint32_t p = pixels_[size_t(y) * size_t(width) + size_t(x)];
  // Alpha is the top byte: 0x80402010 gives {64, 32, 16, 128}.
  return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff), int(p >> 24)};
}

}  // namespace testing_support
