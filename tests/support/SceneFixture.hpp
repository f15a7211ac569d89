#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/AdManager.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "support/GameFixture.hpp"
#include "support/ScriptedAdClient.hpp"
#include "support/Tap.hpp"

namespace testing_support {

// A betting scene played as a player would: taps on what a player sees, and waits.
class SceneTest : public GameTest {
 protected:
  ScriptedAdClient& ads = installScriptedAds();

  // Opens the scene with this wallet in the store.
  void openScene(const std::string& scene, int32_t wallet, int w, int h) {
    engine::SettingsStore::instance().setInt("savedBalance", wallet);
    game::StaticVar_Global::setCurrentBalance(wallet);  // loaded once a process: set it as a restart would
    engine::Screen::setSize(w, h);
    load(scene);
  }
  // The interstitial controller the menu holds, for a table opened without the menu.
  void withAdManager() {
    load("emptyscene");
    engine::World::get().createObject("AdManager")->addComponent<game::AdManager>();
    frames(1);
  }
  engine::GameObject* find(const std::string& path) { return engine::World::get().find(path); }
  engine::GameObject& at(const std::string& path) {
    engine::GameObject* g = find(path);
    if (!g) {
      ADD_FAILURE() << "no object " << path;
      std::abort();  // nothing sensible can follow
    }
    return *g;
  }
  std::string why(const std::string& path) { return engine::EventSystem::whyNotPressable(at(path)); }
  // A tap; fails the test if the tap would not reach the control.
  void press(const std::string& path) {
    engine::GameObject& g = at(path);
    std::string reason = engine::EventSystem::whyNotPressable(g);
    ASSERT_EQ(reason, "") << path;
    tapOn(g);
  }
  int32_t wallet() { return game::StaticVar_Global::currentBalance(); }
  int32_t stored() { return engine::SettingsStore::instance().getInt("savedBalance", -1); }
  std::string text(const std::string& path) {
    auto* t = at(path).getComponent<engine::Text>();
    return t ? t->text() : "";
  }
  bool interactable(const std::string& path) {
    return at(path).getComponent<engine::Button>()->acceptsTaps();
  }
};

}  // namespace testing_support
