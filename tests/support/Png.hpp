#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct Rgba {
  int r, g, b, a;
};

// A PNG read back for pixel probes. Coordinates: pixels from the top left, as image viewers use.
class Png {
 public:
  explicit Png(const std::string& file);
  bool ok() const { return width > 0; }
  Rgba at(int x, int y) const;
  // Screen coordinates (origin bottom left, y up), as the game uses.
  Rgba atScreen(float x, float y) const { return at(int(x), height - 1 - int(y)); }
  int width = 0, height = 0;

 private:
  std::vector<uint32_t> pixels_;
};

}  // namespace testing_support
