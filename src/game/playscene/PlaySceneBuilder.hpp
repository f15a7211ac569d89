#pragma once

namespace game {

// "playscene", the classic table.
void registerPlayScene();

}  // namespace game
