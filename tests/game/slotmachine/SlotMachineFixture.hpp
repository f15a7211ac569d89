#pragma once
#include <array>
#include <string>

#include "engine/services/Random.hpp"
#include "game/slotmachine/SlotScene_GameStateManager.hpp"
#include "game/slotmachine/Slot_Manager.hpp"
#include "support/SceneFixture.hpp"

namespace testing_support {

// The slot machine, played as a player would, with the symbols the test chooses.
class SlotMachineTest : public SceneTest {
 protected:
  // Face indices by row (0 top) and column; -1 leaves the cell to a face that is not bet on.
  using Grid = std::array<std::array<int, 5>, 3>;

  void open(int32_t wallet = 1000, int w = 1080, int h = 1920) {
    openScene("slotmachinescene", wallet, w, h);
  }
  game::Slot_GameState state() { return game::SlotScene_GameStateManager::Instance().gameState(); }

  // A grid with the bet-on face in the given cells and other faces everywhere else.
  static Grid only(int face, std::initializer_list<std::pair<int, int>> cells) {
    Grid g;
    for (auto& row : g)
      row.fill((face + 1) % 6);
    for (auto [r, c] : cells)
      g[size_t(r)][size_t(c)] = face;
    return g;
  }
  // Each column draws its unscored symbol, then rows 0 to 2, as it stops, left to right.
  static void script(const Grid& g, int above = 0) {
    engine::Random::clearScript();
    for (size_t c = 0; c < 5; ++c)
      engine::Random::script({above, g[0][c], g[1][c], g[2][c]});
  }
  // Spins with these symbols and plays until the reels have stopped and the turn is over.
  void spin(const Grid& g, int above = 0) {
    script(g, above);
    press("Canvas/SpinButton");
    toGameOver();
  }
  void toGameOver() {
    for (int i = 0; i < 60 * 6 && state() != game::Slot_GameState::GAMEOVER; ++i)
      frames(1);
    ASSERT_EQ(state(), game::Slot_GameState::GAMEOVER);
  }
  // The stake and the face, chosen through their windows.
  void choose(int betSize, int face) {
    press("Canvas/BetSizeButton");
    press("Canvas/BetSizeWindow/Card/Bet" + std::to_string(betSize));
    press("Canvas/BetOnButton");
    press("Canvas/BetOnWindow/Card/Face" + std::to_string(face));
  }
};

}  // namespace testing_support
