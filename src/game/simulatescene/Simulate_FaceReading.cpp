/*
 * Compares only the heights of the die's rotated axes, so turning the die about the vertical never
 * changes the reading.
 */
#include "game/simulatescene/Simulate_FaceReading.hpp"

namespace game {

int readUpperFace(engine::Quat rotation, int previous) {
  constexpr float kUp = 0.6f;
  float forward = (rotation * engine::Vec3{0, 0, 1}).y;
  float up = (rotation * engine::Vec3{0, 1, 0}).y;
  float right = (rotation * engine::Vec3{1, 0, 0}).y;
  // Two tests can pass at once: tilted 45 degrees between forward and up, both are about 0.707,
  // and the later one gives face 4.
  int face = previous;
  if (forward > kUp) face = 3;   // itta
  if (-forward > kUp) face = 5;  // paan
  if (up > kUp) face = 4;        // jhanda
  if (-up > kUp) face = 1;       // burja
  if (right > kUp) face = 0;     // chidi
  if (-right > kUp) face = 2;    // hukkum
  return face;
}

}  // namespace game
