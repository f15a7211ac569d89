#include <SDL.h>
#include <emscripten.h>

#include <vector>

#include "engine/render/Rasterizer.hpp"

// The browser build draws its art with the browser's own SVG drawing: every picture of the
// folder is decoded once, together, when the folder is set; after that a picture of any size is
// drawn at once onto a canvas and read back. Decoding waits for the browser, which only the start
// may do: a frame never waits (see -sASYNCIFY_IGNORE_INDIRECT in web/web.cmake).
namespace {

// The JavaScript of the page's side, as JavaScript is written.
// clang-format off
// Decodes every SVG in the folder; the images are kept by their file's path.
EM_ASYNC_JS(void, decodeFolder, (const char* folderPath), {
  const folder = UTF8ToString(folderPath);
  Module.sixdiceArt = Module.sixdiceArt || new Map();
  const names = FS.analyzePath(folder).exists ? FS.readdir(folder).filter(n => n.endsWith(".svg")) : [];
  await Promise.all(names.map(async name => {
    const path = folder + "/" + name;
    if (Module.sixdiceArt.has(path)) return;
    let text = new TextDecoder().decode(FS.readFile(path));
    // Stretched to the box it is drawn in, as the desktop draws it.
    text = text.replace(/<svg([^>]*)>/, (tag, attributes) =>
      /preserveAspectRatio=/.test(attributes) ? tag : "<svg" + attributes + ' preserveAspectRatio="none">');
    const url = URL.createObjectURL(new Blob([text], {type: "image/svg+xml"}));
    const image = new Image();
    image.src = url;
    try {
      await image.decode();
      Module.sixdiceArt.set(path, image);
    } catch (e) {
      console.error("picture cannot be read:", path);
    } finally {
      URL.revokeObjectURL(url);
    }
  }));
});

EM_JS(int, imageKnown, (const char* path, float* size), {
  const image = Module.sixdiceArt && Module.sixdiceArt.get(UTF8ToString(path));
  if (!image) return 0;
  HEAPF32[size >> 2] = image.naturalWidth;
  HEAPF32[(size >> 2) + 1] = image.naturalHeight;
  return 1;
});

// Rows [firstRow, firstRow + rows) of the picture at width x height, as straight RGBA bytes.
EM_JS(int, drawImageRows, (const char* path, int width, int height, int firstRow, int rows, unsigned char* out), {
  const image = Module.sixdiceArt.get(UTF8ToString(path));
  if (!image) return 0;
  if (!Module.sixdiceCanvas) {
    const canvas = document.createElement("canvas");
    Module.sixdiceCanvas = {canvas, context: canvas.getContext("2d", {willReadFrequently: true})};
  }
  const {canvas, context} = Module.sixdiceCanvas;
  if (canvas.width !== width) canvas.width = width;
  if (canvas.height !== rows) canvas.height = rows;
  context.clearRect(0, 0, width, rows);
  context.drawImage(image, 0, -firstRow, width, height);
  HEAPU8.set(context.getImageData(0, 0, width, rows).data, out);
  return 1;
});
// clang-format on

}  // namespace

namespace engine {

struct Rasterizer::Document {
  std::string path;
};

void Rasterizer::prepare(const std::filesystem::path& folder) {
  decodeFolder(folder.c_str());
}

bool Rasterizer::ready() {
  return true;
}

Rasterizer::Document* Rasterizer::open(const std::filesystem::path& file, Vec2& size, std::string& error) {
  float wh[2] = {0, 0};
  if (!imageKnown(file.c_str(), wh)) {
    error = "cannot be read from " + file.string();
    return nullptr;
  }
  size = {wh[0], wh[1]};
  return new Document{file.string()};
}

void Rasterizer::close(Document* document) {
  delete document;
}

void Rasterizer::drawRows(Document* document, Vec2, SDL_Surface* out, int firstRow, int rows,
                          std::string& error) {
  if (!document) return;
  std::vector<unsigned char> rgba(size_t(out->w) * size_t(rows) * 4);
  if (!drawImageRows(document->path.c_str(), out->w, out->h, firstRow, rows, rgba.data())) {
    error = "the browser cannot draw it";
    return;
  }
  for (int y = 0; y < rows; ++y) {
    const unsigned char* in = rgba.data() + size_t(y) * size_t(out->w) * 4;
    uint32_t* o =
        reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(out->pixels) + (firstRow + y) * out->pitch);
    for (int x = 0; x < out->w; ++x, in += 4)
      o[x] = in[3] == 0 ? 0u
                        : (uint32_t(in[3]) << 24) | (uint32_t(in[0]) << 16) | (uint32_t(in[1]) << 8) | in[2];
  }
}

std::string Rasterizer::writePng(SDL_Surface*, const std::string& file) {
  return "cannot write " + file + ": the browser takes its own screenshots";
}

}  // namespace engine
