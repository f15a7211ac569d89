#pragma once
#include <string>

namespace game {

// A computer player of the roster: a name and a picture.
struct MP_PlayerProfile {
  std::string playerName;
  std::string profileImage;  // sprite name
};

}  // namespace game
