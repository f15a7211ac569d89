/*
 * Keeps drawn sprites as .art files: a header, then raw pixel rows. load checks the header, the
 * SVG's hash and the pixels' hash before it returns a surface, then renews the file's time. store
 * writes a temporary file, renames it into place and updates a running byte total, trimming the
 * oldest times when that passes the budget. One mutex guards the folder path and the usage
 * figures; it is not recursive, so code holding it must not call folder() or fileFor.
 */
#include "engine/render/ArtCache.hpp"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <mutex>
#include <vector>

namespace engine {

namespace {
// Eight bytes with no terminating zero, so it is copied and compared by size. load refuses files
// that begin otherwise, so a change of layout needs a new value.
constexpr char kMagic[8] = {'S', 'D', 'A', 'R', 'T', '0', '0', '1'};

// Written and read as raw memory, in the machine's own byte order: 8 + 4 + 4 + 8 + 8 = 32 bytes,
// with no padding between fields.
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
// What the folder holds, as far as this process knows; scanned at the first store.
struct Usage {
  // While false, bytes means nothing and the next completed store scans the folder.
  bool known = false;
  uintmax_t bytes = 0;
  uintmax_t budget = ArtCache::kBudget, reserve = ArtCache::kReserve;
};
Usage& usage() {
  static Usage u;
  return u;
}

// Temporary files end in .part and numbers, so they are neither counted nor trimmed.
bool isArt(const std::filesystem::directory_entry& e) {
  std::error_code ec;
  return e.is_regular_file(ec) && e.path().extension() == ".art";
}

uintmax_t bytesIn(const std::filesystem::path& dir) {
  uintmax_t total = 0;
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(dir, ec))
    if (isArt(e)) total += e.file_size(ec);
  return total;
}

// Down to three quarters of the budget, least recently used first, so it is not trimmed at
// every store. Returns what is left.
uintmax_t trim(const std::filesystem::path& dir, uintmax_t budget) {
  struct Kept {
    std::filesystem::file_time_type used;
    uintmax_t size;
    std::filesystem::path path;
  };
  std::vector<Kept> files;
  uintmax_t total = 0;
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(dir, ec)) {
    if (!isArt(e)) continue;
    Kept k{e.last_write_time(ec), e.file_size(ec), e.path()};
    total += k.size;
    files.push_back(std::move(k));
  }
  std::sort(files.begin(), files.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
  for (const Kept& k : files) {
    // Dividing first cannot overflow. A budget of 64 MiB stops the trimming at 48 MiB.
    if (total <= budget / 4 * 3) break;
    // Only a file really removed lowers the total.
    if (std::filesystem::remove(k.path, ec)) total -= k.size;
  }
  return total;
}

// FNV-1a over 64-bit words, with the tail bytes folded in.
uint64_t hashBytes(const unsigned char* data, size_t size) {
  uint64_t h = 1469598103934665603ull;
  size_t i = 0;
  // Twenty bytes take two rounds of eight here, then four single bytes below. memcpy makes the
  // read legal at any alignment.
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

// An empty path means the picture is not kept, and both callers test for it. Name "heart" at 64 by
// 96 gives heart-64x96.art; barring dots and slashes keeps the name inside the folder.
std::filesystem::path fileFor(std::string_view name, int width, int height) {
  std::filesystem::path dir = ArtCache::folder();
  if (dir.empty()) return {};
  // Sprite names are the game's own file names; anything else is not kept.
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return {};
  return dir / (std::string(name) + "-" + std::to_string(width) + "x" + std::to_string(height) + ".art");
}

// Goes row by row because pitch may exceed width * 4, and the padding is not stored. Multiplying
// by 31 makes the order of rows count.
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
  usage().known = false;
}

void ArtCache::setBudget(uintmax_t budget, uintmax_t reserve) {
  std::lock_guard<std::mutex> g(lock());
  usage().budget = budget;
  usage().reserve = reserve;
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
  // The cheap header tests come first, so the SVG is read and hashed only for a file that could
  // match.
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
  // Used now: the budget keeps it over the sizes not seen for longer.
  std::error_code ec;
  // A failure here is ignored: the file merely looks older to trim.
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
  // The caller now owns the surface.
  return s;
}

void ArtCache::store(std::string_view name, const std::filesystem::path& svgPath,
                     const SDL_Surface* picture) {
  // Rows are written raw at four bytes a pixel and load reads them back as ARGB8888, so no other
  // format may go in.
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
  const uintmax_t bytes = sizeof h + uintmax_t(picture->w) * uintmax_t(picture->h) * 4;
  {
    std::lock_guard<std::mutex> g(lock());
    // The folder is created before this, as space needs an existing path. The lock ends before the
    // slow writing starts.
    auto space = std::filesystem::space(file.parent_path(), ec);
    if (ec || space.available < bytes + usage().reserve) return;  // the disk's last room is not for art
  }
  // Written beside, then moved into place: a reader never sees half a file.
  static std::atomic<unsigned> serial{0};
  std::filesystem::path temp = file;
  // Process id and serial keep two processes or threads from sharing a temporary file.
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
  // Measured before the rename, which overwrites the old file.
  const uintmax_t replaced = std::filesystem::exists(file, ec) ? std::filesystem::file_size(file, ec) : 0;
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return;
  }
  std::lock_guard<std::mutex> g(lock());
  Usage& u = usage();
  // A total of 1000 with 300 written over 200 becomes 1100. The min stops the unsigned sum
  // wrapping below zero. A first scan runs after the rename, so it already counts the new file.
  u.bytes = u.known ? u.bytes + bytes - std::min(u.bytes + bytes, replaced) : bytesIn(file.parent_path());
  u.known = true;
  if (u.bytes > u.budget) u.bytes = trim(file.parent_path(), u.budget);
}

}  // namespace engine
