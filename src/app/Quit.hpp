#pragma once

namespace app {

// SIGTERM and SIGINT ask the headless game to quit as the driver's quit does: the run stops
// between frames and a turn under way is finished first. (In a window SDL turns them into a quit
// event.) A blocking read of the script is interrupted.
void installQuitSignals();
bool quitRequested();

// Plays a turn under way to its end with drawing and input off (at most 30 s of game time), so
// a stake is never taken without its outcome when the game is asked to quit.
void finishTurnUnderWay();

}  // namespace app
