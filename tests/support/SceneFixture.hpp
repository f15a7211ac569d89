#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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
  // Every scene at each of these screen sizes, on its own and with each of its panels open (a
  // panel folded onto two pages on its second page too): check(where) looks at what is shown.
  void onEveryScreenOfEveryScene(const std::vector<std::pair<int, int>>& sizes,
                                 const std::function<void(const std::string& where)>& check) {
    struct Scene {
      const char* name;
      std::vector<const char*> panelButtons;  // pressed one at a time, each shown panel checked
    };
    const std::vector<Scene> scenes = {
        {"mainmenuscene", {"Canvas/HelpButton", "Canvas/SettingsButton", "Canvas/NameFlagButton"}},
        {"playscene",
         {"Canvas/FaceButtons/FaceButton0", "Canvas/SettingsButton", "Canvas/HistoryButton",
          "Canvas/RulesButton", "Canvas/Balance/PlusButton", "Canvas/StatsButton"}},
        {"slotmachinescene",
         {"Canvas/BetSizeButton", "Canvas/BetOnButton", "Canvas/InformationButton", "Canvas/SettingsButton",
          "Canvas/HistoryButton", "Canvas/StatsButton", "Canvas/AutoButton"}},
        {"multiplayerscene", {"Canvas/SettingsButton", "Canvas/HistoryButton", "Canvas/StatsButton"}},
        {"simulatescene", {"Canvas/SettingsButton", "Canvas/GameSettingsButton", "Canvas/HistoryButton"}},
    };
    for (const Scene& s : scenes)
      for (auto [w, h] : sizes) {
        const std::string where = std::string(s.name) + " " + std::to_string(w) + "x" + std::to_string(h);
        openScene(s.name, 1000, w, h);
        waitSeconds(1.5);
        check(where);
        for (const char* button : s.panelButtons) {
          openScene(s.name, 1000, w, h);
          waitSeconds(1.5);
          press(button);
          waitSeconds(0.5);
          check(where + " with " + button);
          for (engine::Component* c : engine::World::get().allComponents())
            if (auto* b = dynamic_cast<engine::Button*>(c);
                b && b->isActiveAndEnabled() && b->gameObject().name == "NextPage") {
              press(b->gameObject().path());
              waitSeconds(0.3);
              check(where + " with " + button + ", its second page");
              break;
            }
        }
      }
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
