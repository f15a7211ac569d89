#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/services/Random.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/playscene/PlayScene_GameStateManager.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "support/SceneFixture.hpp"

namespace testing_support {

// The classic table, played as a player would: taps, typing and waits.
class PlaySceneTest : public SceneTest {
 protected:
  // Opens the table with this wallet in the store.
  void open(int32_t wallet = 1000, int w = 1080, int h = 1920) { openScene("playscene", wallet, w, h); }
  static std::string face(int i) { return "Canvas/FaceButtons/FaceButton" + std::to_string(i); }
  static std::string preset(int v) { return "Canvas/PlaceYourBet/Card/Bet" + std::to_string(v); }
  void stake(int faceIndex, int amount) {
    press(face(faceIndex));
    press(preset(amount));
  }
  void typeStake(int faceIndex, const std::string& text) {
    press(face(faceIndex));
    auto* f = at("Canvas/PlaceYourBet/Card/CustomAmount").getComponent<engine::InputField>();
    f->setText(text);
    press("Canvas/PlaceYourBet/Card/OkButton");
  }
  game::PlaySceneGameState state() { return game::PlayScene_GameStateManager::Instance().gameState(); }
  // Spins with these dice and plays the turn to its end.
  void throwDice(std::initializer_list<int> dice, const std::string& button = "Canvas/SpinButton") {
    engine::Random::script(dice);
    press(button);
    finishTurn();
  }
  void finishTurn() {
    for (int i = 0; i < 60 * 8 && state() != game::PlaySceneGameState::GAMEOVER; ++i)
      frames(1);
    ASSERT_EQ(state(), game::PlaySceneGameState::GAMEOVER);
    waitSeconds(1.2);  // the popup runs its course
  }
};

}  // namespace testing_support
