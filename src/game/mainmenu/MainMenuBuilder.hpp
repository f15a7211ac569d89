#pragma once

namespace game {

// "mainmenuscene", the game's home.
void registerMainMenuScene();

}  // namespace game
