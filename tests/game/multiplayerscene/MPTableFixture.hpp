#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/services/Random.hpp"
#include "game/multiplayerscene/MP_GameStateManager.hpp"
#include "game/multiplayerscene/MP_Manager.hpp"
#include "game/multiplayerscene/pieces/MP_Player.hpp"
#include "game/multiplayerscene/pieces/MP_PlayersManager.hpp"
#include "support/SceneFixture.hpp"

namespace testing_support {

// The computer-player table, played as the bank would, with the draws the test chooses.
class MPTableTest : public SceneTest {
 protected:
  static constexpr const char* kSpin = "Canvas/SlotHandle/SpinButton";
  // One seat's draws for a stake sized from the wallet (balance above the cap): faces b and c,
  // amount s, and d = 2 to split it over two different faces.
  struct Bet {
    int b, c, s, d;
  };
  static Bet on(int face, int amount) { return {face, face, amount, 0}; }
  static Bet split(int b, int c, int amount) { return {b, c, amount, 2}; }

  game::MPGameState state() { return game::MP_GameStateManager::Instance().gameState(); }
  // Opens the table; the roster keeps its order and the seats their drawn balances.
  void open(int32_t wallet = 720, int w = 1080, int h = 1920) {
    engine::Random::clearScript();
    for (int i = 0; i < 14; ++i)
      engine::Random::script({0});
    engine::Random::script({5000, 5000, 5000, 5000, 5000});
    openScene("multiplayerscene", wallet, w, h);
  }
  game::MP_Player& seat(int i) {
    return *at("Canvas/Seat" + std::to_string(i)).getComponent<game::MP_Player>();
  }
  // The next betting round's draws, seat by seat.
  static void scriptBets(const std::vector<Bet>& bets) {
    for (const Bet& b : bets)
      engine::Random::script({b.b, b.c, b.s, b.d});
  }
  // The six reels' faces (each result draws an unscored symbol, then its face).
  static void scriptReels(const std::array<int, 6>& faces) {
    for (int f : faces)
      engine::Random::script({0, f});
  }
  void until(game::MPGameState s, double seconds = 10) {
    for (int i = 0; i < int(seconds * 60) && state() != s; ++i)
      frames(1);
    ASSERT_EQ(state(), s);
  }
  // Betting, spinning and the end of the turn, with these draws.
  void playTurn(const std::vector<Bet>& bets, const std::array<int, 6>& reels) {
    scriptBets(bets);
    until(game::MPGameState::ALLOW_SPIN);
    scriptReels(reels);
    press(kSpin);
    until(game::MPGameState::GAMEOVER);
  }
};

}  // namespace testing_support
