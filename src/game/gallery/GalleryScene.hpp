#pragma once

namespace game {

// "gallery": every widget, a few sprites, the coin tag, particles, a cube and a sound. Not
// reachable from the game; for tests and for learning the toolkit.
void registerGalleryScene();

}  // namespace game
