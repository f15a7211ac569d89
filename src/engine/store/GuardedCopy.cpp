/*
 * Turns guarded values into one fixed text and checks them by its CRC-32. The seal holds only the
 * sequence and the checksum, while the second file holds the text itself with the checksum as its
 * last line. Reading goes the other way: the checksum is compared first, and only a matching text
 * is parsed back into values. Replacing the file is a separate step that takes finished text and
 * knows nothing of its format.
 */
#include "engine/store/GuardedCopy.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace engine::guarded {

namespace {
// Part of the checked text, so changing it makes every existing seal and file fail its check.
constexpr std::string_view kHeader = "guarded 1\n";
constexpr std::string_view kChecksum = "checksum ";

// Each entry is what eight shift steps do to one byte value, so crc32 needs a single lookup per
// byte.
constexpr std::array<uint32_t, 256> crcTable() {
  std::array<uint32_t, 256> t{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k)
      c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}
constexpr std::array<uint32_t, 256> kCrcTable = crcTable();

// The width is fixed at eight lower-case digits, so 0x1a gives "0000001a"; both checks compare
// this text, and parseFile finds the last line by its length.
std::string hex(uint32_t v) {
  char out[9];
  std::snprintf(out, sizeof out, "%08x", v);
  return out;
}

// The text both copies are checked against: every guarded value in key order, texts with their
// length so that any bytes at all can be kept.
std::string body(const GuardedValues& copy) {
  std::string out(kHeader);
  out += "sequence " + std::to_string(copy.sequence) + "\n";
  for (const auto& [key, value] : copy.values) {
    // An integer 5 under "volume" becomes "int volume 5"; the text "abc" under "name" becomes
    // "text name 3" with abc on the next line. Keys carry no length, so they must hold no space or
    // line break, which the store's isGuarded sees to.
    if (auto* i = std::get_if<int32_t>(&value)) {
      out += "int " + key + " " + std::to_string(*i) + "\n";
    } else {
      const std::string& s = std::get<std::string>(value);
      out += "text " + key + " " + std::to_string(s.size()) + "\n" + s + "\n";
    }
  }
  return out;
}

// Reads "word" up to the next space or end of line.
std::string_view word(std::string_view& rest) {
  size_t end = rest.find_first_of(" \n");
  std::string_view w = rest.substr(0, end);
  // The separator stays in rest, so callers must skip it themselves and thereby check which one it
  // was.
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
  return w;
}
bool skip(std::string_view& rest, char c) {
  if (rest.empty() || rest.front() != c) return false;
  rest.remove_prefix(1);
  return true;
}
template <class Int>
bool number(std::string_view text, Int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole word must be used up: "12x" is refused although its start reads as 12.
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

std::optional<GuardedValues> parseBody(std::string_view rest) {
  GuardedValues copy;
  if (rest.substr(0, kHeader.size()) != kHeader) return std::nullopt;
  rest.remove_prefix(kHeader.size());
  if (word(rest) != "sequence" || !skip(rest, ' ') || !number(word(rest), copy.sequence) || !skip(rest, '\n'))
    return std::nullopt;
  while (!rest.empty()) {
    std::string_view kind = word(rest);
    if (!skip(rest, ' ')) return std::nullopt;
    std::string key(word(rest));
    if (key.empty() || !skip(rest, ' ')) return std::nullopt;
    if (kind == "int") {
      int32_t v = 0;
      if (!number(word(rest), v) || !skip(rest, '\n')) return std::nullopt;
      copy.values[key] = v;
    } else if (kind == "text") {
      size_t n = 0;
      if (!number(word(rest), n) || !skip(rest, '\n') || rest.size() < n + 1 || rest[n] != '\n')
        return std::nullopt;
      copy.values[key] = std::string(rest.substr(0, n));
      rest.remove_prefix(n + 1);
    } else {
      return std::nullopt;
    }
  }
  return copy;
}
}  // namespace

uint32_t crc32(std::string_view bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes)
    c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::string seal(const GuardedValues& copy) {
  return std::to_string(copy.sequence) + " " + hex(crc32(body(copy)));
}

// The text is rebuilt from a copy carrying the seal's own sequence, so values is left untouched
// when the checksum differs.
bool sealHolds(std::string_view text, GuardedValues& values) {
  std::string_view rest = text;
  int64_t sequence = 0;
  if (!number(word(rest), sequence) || !skip(rest, ' ')) return false;
  GuardedValues sealed = values;
  sealed.sequence = sequence;
  if (rest != hex(crc32(body(sealed)))) return false;
  values.sequence = sequence;
  return true;
}

std::string fileText(const GuardedValues& copy) {
  std::string b = body(copy);
  return b + std::string(kChecksum) + hex(crc32(b)) + "\n";
}

std::optional<GuardedValues> parseFile(std::string_view text) {
  // The checksum is the last line; everything before it is what it checks.
  if (text.size() < kChecksum.size() + 9 || text.back() != '\n') return std::nullopt;
  // The last line is 18 bytes: 9 for the word and its space, 8 digits and the line break. In a
  // text of 100 bytes the checked part is the first 82.
  size_t at = text.size() - (kChecksum.size() + 9);
  if (text.substr(at, kChecksum.size()) != kChecksum) return std::nullopt;
  std::string_view b = text.substr(0, at);
  if (text.substr(at + kChecksum.size(), 8) != hex(crc32(b))) return std::nullopt;
  return parseBody(b);
}

bool replaceFile(const std::filesystem::path& file, std::string_view text, std::string& why) {
  std::filesystem::path next = file;
  next += ".new";
  // Truncating clears what a failed earlier attempt may have left under this name.
  int fd = ::open(next.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    why = std::string("cannot create ") + next.string() + ": " + std::strerror(errno);
    return false;
  }
  size_t done = 0;
  while (done < text.size()) {
    // A write may take fewer bytes than it was given, so the loop goes on from where it stopped.
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The reason is put together before the close, which may change errno.
      why = std::string("cannot write ") + next.string() + ": " + std::strerror(errno);
      ::close(fd);
      return false;
    }
    done += size_t(n);
  }
  // The data must reach the disk before the rename, or a power cut could leave the final name on a
  // file with missing contents.
  if (::fsync(fd) != 0) {
    why = std::string("cannot flush ") + next.string() + ": " + std::strerror(errno);
    ::close(fd);
    return false;
  }
  ::close(fd);
  if (::rename(next.c_str(), file.c_str()) != 0) {
    why = std::string("cannot rename ") + next.string() + ": " + std::strerror(errno);
    return false;
  }
  // The folder is not flushed: a rename a power cut loses leaves the older copy, and the store,
  // written first, holds the newer values.
  return true;
}

}  // namespace engine::guarded
