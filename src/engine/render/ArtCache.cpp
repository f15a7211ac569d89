#include "engine/render/ArtCache.hpp"

#include <SDL.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <mutex>
#include <vector>

namespace engine {

namespace {
constexpr char kMagic[8] = {'S', 'D', 'A', 'R', 'T', '0', '0', '1'};

struct Header {
  char magic[8];
  uint32_t width, height;
  uint64_t source;  // hash of the SVG file's bytes
  uint64_t pixels;  // hash of the pixel rows that follow
};

std::mutex& lock() {
  static std::mutex m;
  return m;
}
std::filesystem::path& where() {
  static std::filesystem::path p;
  return p;
}

// FNV-1a over 64-bit words, with the tail bytes folded in.
uint64_t hashBytes(const unsigned char* data, size_t size) {
  uint64_t h = 1469598103934665603ull;
  size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t w;
    std::memcpy(&w, data + i, 8);
    h = (h ^ w) * 1099511628211ull;
  }
  for (; i < size; ++i)
    h = (h ^ data[i]) * 1099511628211ull;
  return h;
}

bool sourceHash(const std::filesystem::path& svgPath, uint64_t& out) {
  std::ifstream f(svgPath, std::ios::binary);
  if (!f) return false;
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  out = hashBytes(bytes.data(), bytes.size());
  return true;
}

std::filesystem::path fileFor(std::string_view name, int width, int height) {
  std::filesystem::path dir = ArtCache::folder();
  if (dir.empty()) return {};
  // Sprite names are the game's own file names; anything else is not kept.
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return {};
  return dir / (std::string(name) + "-" + std::to_string(width) + "x" + std::to_string(height) + ".art");
}

uint64_t pixelHash(const SDL_Surface* s) {
  uint64_t h = 0;
  for (int y = 0; y < s->h; ++y)
    h = h * 31 + hashBytes(static_cast<const unsigned char*>(s->pixels) + size_t(y) * size_t(s->pitch),
                           size_t(s->w) * 4);
  return h;
}
}  // namespace

void ArtCache::setFolder(std::filesystem::path folder) {
  std::lock_guard<std::mutex> g(lock());
  where() = std::move(folder);
}

std::filesystem::path ArtCache::folder() {
  std::lock_guard<std::mutex> g(lock());
  return where();
}

SDL_Surface* ArtCache::load(std::string_view name, const std::filesystem::path& svgPath, int width,
                            int height) {
  std::filesystem::path file = fileFor(name, width, height);
  if (file.empty() || width <= 0 || height <= 0) return nullptr;
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  Header h{};
  uint64_t source = 0;
  if (!in.read(reinterpret_cast<char*>(&h), sizeof h) || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 ||
      h.width != uint32_t(width) || h.height != uint32_t(height) || !sourceHash(svgPath, source) ||
      h.source != source)
    return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  bool ok = true;
  for (int y = 0; y < height && ok; ++y)
    ok = bool(
        in.read(static_cast<char*>(s->pixels) + size_t(y) * size_t(s->pitch), std::streamsize(width) * 4));
  ok = ok && in.peek() == std::char_traits<char>::eof() && pixelHash(s) == h.pixels;  // whole, and unchanged
  if (!ok) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

void ArtCache::store(std::string_view name, const std::filesystem::path& svgPath,
                     const SDL_Surface* picture) {
  if (!picture || picture->format->format != SDL_PIXELFORMAT_ARGB8888) return;
  std::filesystem::path file = fileFor(name, picture->w, picture->h);
  if (file.empty()) return;
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.width = uint32_t(picture->w);
  h.height = uint32_t(picture->h);
  if (!sourceHash(svgPath, h.source)) return;
  h.pixels = pixelHash(picture);
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // Written beside, then moved into place: a reader never sees half a file.
  static std::atomic<unsigned> serial{0};
  std::filesystem::path temp = file;
  temp += ".part" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return;
    out.write(reinterpret_cast<const char*>(&h), sizeof h);
    for (int y = 0; y < picture->h; ++y)
      out.write(static_cast<const char*>(picture->pixels) + size_t(y) * size_t(picture->pitch),
                std::streamsize(picture->w) * 4);
    if (!out) {
      out.close();
      std::filesystem::remove(temp, ec);
      return;
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) std::filesystem::remove(temp, ec);
}

}  // namespace engine
