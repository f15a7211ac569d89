#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Ref.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/panels/HistoryPanel.hpp"

namespace game {

// The game's settings, the same on every screen that has them: sound effects and music on or off
// (kept in the store), quick play on a betting table, a table's last ten turns, and a reset of the progress,
// asked about first, that gives back the first-start wallet and profile and opens the screen afresh.
class SettingsPanel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel, confirmation;
  engine::Ref<engine::Text> soundState, musicState;
  engine::Ref<engine::Text> quickPlayState;  // quick play on the betting tables, quick roll on the roller
  bool quickRoll = false;
  engine::Ref<HistoryPanel> history;  // none on the menu
  engine::Ref<engine::Button> resetButton;
  // Whether the table's turn is under way: a reset then waits for its end, so a spin or a throw
  // is never reloaded away half shown. None on the menu.
  std::function<bool()> turnUnderWay;

  // Builds the closed panel on the canvas; the screen places its gear button. A table names
  // itself, and the panel then also opens that table's history.
  static SettingsPanel* placeIn(engine::GameObject* canvas, std::string_view table = {},
                                const std::string& name = "SettingsPanel");
  // A table's panel with its round button (`buttonName`, showing `icon`) kept on a board point.
  static SettingsPanel* placeOnTable(engine::GameObject* canvas, engine::GameObject* board,
                                     std::string_view table, engine::Vec3 at,
                                     const std::string& buttonName = "SettingsButton",
                                     const std::string& icon = "settings",
                                     const std::string& panelName = "SettingsPanel");

  // A round clock button on a board point that opens this table's last ten turns in one tap.
  engine::GameObject* addHistoryButton(engine::GameObject* canvas, engine::GameObject* board,
                                       engine::Vec3 at);

  void open();
  void close();
  void toggleSound();
  void toggleMusic();
  void toggleQuickPlay();
  void toggleQuickRoll();
  void openHistory();
  void askReset();
  void confirmReset();
  void cancelReset();

 protected:
  void awake() override;
  void update() override;

 private:
  void showSwitches();
};

}  // namespace game
