#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace engine {

// An append-only file of lines that never grows past its cap: once it reaches it, it becomes
// NAME.1 (replacing the one before) and a fresh NAME is begun. At most twice the cap on disk.
class RotatingFile {
 public:
  static constexpr uintmax_t kCap = uintmax_t(1) << 20;

  RotatingFile() = default;
  ~RotatingFile() { close(); }
  RotatingFile(const RotatingFile&) = delete;
  RotatingFile& operator=(const RotatingFile&) = delete;

  // Opens file for appending; false when it cannot be.
  bool open(const std::filesystem::path& file, uintmax_t cap = kCap);
  void close();
  bool isOpen() const { return file_ != nullptr; }
  // The line and a line break, flushed at once.
  void writeLine(std::string_view line);

 private:
  void rotate();
  std::filesystem::path path_;
  std::FILE* file_ = nullptr;
  uintmax_t size_ = 0, cap_ = kCap;
};

}  // namespace engine
