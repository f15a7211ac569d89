/*
 * Appends whole lines to a file and counts its bytes in memory; a write that finds the cap reached
 * first moves the file to its .1 name and goes on in an empty one.
 */
#include "engine/services/RotatingFile.hpp"

#include <system_error>

namespace engine {

bool RotatingFile::open(const std::filesystem::path& file, uintmax_t cap) {
  close();
  path_ = file;
  cap_ = cap;
  file_ = std::fopen(file.c_str(), "a");
  std::error_code ec;
  // Append mode keeps earlier lines, so counting starts from their size.
  size_ = file_ ? std::filesystem::file_size(file, ec) : 0;
  if (ec) size_ = 0;
  return file_ != nullptr;
}

void RotatingFile::close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

void RotatingFile::writeLine(std::string_view line) {
  if (!file_) return;
  if (size_ >= cap_) rotate();
  // Rotating reopens the file, which can fail and leave none.
  if (!file_) return;
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
  size_ += line.size() + 1;
}

void RotatingFile::rotate() {
  std::fclose(file_);
  std::filesystem::path old = path_;
  old += ".1";
  std::error_code ec;
  std::filesystem::rename(path_, old, ec);  // over the one before
  file_ = std::fopen(path_.c_str(), ec ? "w" : "a");  // cut in place when it cannot be moved
  size_ = 0;
}

}  // namespace engine
