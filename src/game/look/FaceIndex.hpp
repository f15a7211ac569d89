#pragma once
#include <array>
#include <string_view>

namespace game {

inline constexpr int kFaceCount = 6;
// The six dice symbols in face-index order.
inline constexpr std::array<std::string_view, kFaceCount> kFaceNames = {"chidi", "burja",  "hukkum",
                                                                        "itta",  "jhanda", "paan"};

// The six symbols as the player names them, in face-index order.
inline constexpr std::array<std::string_view, kFaceCount> kFaceWords = {"club",    "crown", "spade",
                                                                        "diamond", "flag",  "heart"};

// The face index of a symbol sprite by its exact, case-sensitive name; -1 for any other name.
int faceIndexFromSpriteName(std::string_view spriteName);

}  // namespace game
