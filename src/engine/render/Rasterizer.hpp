#pragma once
#include <filesystem>
#include <string>

#include "engine/base/Math.hpp"

struct SDL_Surface;

namespace engine {

// The art rasteriser: the one piece of drawing each build does its own way (librsvg on the
// desktop; in the browser, the browser's own SVG drawing). Nothing above it knows which.
class Rasterizer {
 public:
  struct Document;  // a read SVG, as the build keeps it

  // Readies the art of a folder before its first picture is drawn (the browser decodes every
  // picture of it here, at start, so that drawing one later never waits).
  static void prepare(const std::filesystem::path& folder);
  // Whether pictures can be drawn at all; says why once in the log when not.
  static bool ready();
  // Reads an SVG and its size in pixels; null, with error saying why, when it cannot be read.
  // Safe on a worker thread.
  static Document* open(const std::filesystem::path& file, Vec2& size, std::string& error);
  static void close(Document* document);
  // Draws rows [firstRow, firstRow + rows) of the document stretched over the whole of into
  // (ARGB8888, straight alpha) into the same rows; error gets the complaint, if any. Safe on a
  // worker thread for a document of its own.
  static void drawRows(Document* document, Vec2 size, SDL_Surface* into, int firstRow, int rows,
                       std::string& error);
  // Writes an ARGB8888 picture whose pixels are all opaque as a PNG file: "" or why not.
  static std::string writePng(SDL_Surface* picture, const std::string& file);
};

}  // namespace engine
