/*
 * Scans kFaceNames in order, so "itta" gives 3.
 */
#include "game/look/FaceIndex.hpp"

namespace game {

int faceIndexFromSpriteName(std::string_view spriteName) {
  for (int i = 0; i < kFaceCount; ++i)
    if (kFaceNames[size_t(i)] == spriteName) return i;
  return -1;
}

}  // namespace game
