#pragma once
#include <array>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/services/Random.hpp"
#include "game/simulatescene/Simulate_GameStateManager.hpp"
#include "game/simulatescene/Simulate_StaticVar.hpp"
#include "support/SceneFixture.hpp"

namespace testing_support {

// The dice roller, played as a player would, with the random source seeded.
class SimulateTest : public SceneTest {
 protected:
  using State = game::Simulate_GameState;
  using Faces = std::array<int, 6>;

  void open(int w = 1080, int h = 1920, uint64_t seed = 2026) {
    engine::Random::seed(seed);
    openScene("simulatescene", 1000, w, h);
  }
  State state() { return game::Simulate_GameStateManager::Instance().gameState(); }
  engine::GameObject& die(int i) { return at("Board/Dice/Die" + std::to_string(i)); }
  engine::Rigidbody& body(int i) { return *die(i).getComponent<engine::Rigidbody>(); }

  // A rotation that shows this face on top.
  static engine::Quat faceUp(int face) {
    switch (face) {
      case 3:
        return engine::Quat::angleAxis(-90, {1, 0, 0});  // +z up: itta
      case 5:
        return engine::Quat::angleAxis(90, {1, 0, 0});  // -z up: paan
      case 1:
        return engine::Quat::angleAxis(180, {1, 0, 0});  // -y up: burja
      case 0:
        return engine::Quat::angleAxis(90, {0, 0, 1});  // +x up: chidi
      case 2:
        return engine::Quat::angleAxis(-90, {0, 0, 1});  // -x up: hukkum
      default:
        return {};  // +y up: jhanda
    }
  }
  // Plays frames until the state is reached or the seconds run out; true when reached.
  bool until(State s, double seconds = 20) {
    for (int i = 0; i < int(seconds * 60) && state() != s; ++i)
      frames(1);
    return state() == s;
  }
  // Throws, and once the volleys are over lays the dice down by hand with these faces up, apart
  // in a row across the far end of the tray, then plays until the dice are sorted.
  void throwWith(const Faces& faces) {
    press("Canvas/RollButton");
    ASSERT_TRUE(until(State::SPINNGCOMPLETED));
    for (int i = 0; i < 6; ++i) {
      body(i).teleport({-3.75f + 1.5f * float(i), 0.5f, 5}, faceUp(faces[size_t(i)]));
      body(i).sleep();
    }
    ASSERT_TRUE(until(State::SORTED, 5));
  }
  // Plays a whole throw through the physics until the roll button is back.
  void throwThrough() {
    press("Canvas/RollButton");
    ASSERT_TRUE(until(State::SORTED, 25));
    for (int i = 0; i < 3 * 60 && !at("Canvas/RollButton").activeSelf(); ++i)
      frames(1);
  }
};

}  // namespace testing_support
