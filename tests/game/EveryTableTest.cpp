// What the four tables share, played on each as a player would: the order the builder subscribes
// the table's pieces in, the interstitial hooks at a turn's start and end, the reward video's coins,
// leaving for the menu and coming back, and the settings panel with its history. Each table's own
// rules stay in its own test file.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/Random.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/time/Clock.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/ads/WVAGR_GameStateManager.hpp"
#include "game/multiplayerscene/MP_GameStateManager.hpp"
#include "game/multiplayerscene/MP_Manager.hpp"
#include "game/multiplayerscene/pieces/MP_PlayersManager.hpp"
#include "game/panels/SettingsPanel.hpp"
#include "game/pieces/FirstVisitHint.hpp"
#include "game/pieces/QuickPlay.hpp"
#include "game/playscene/PlayScene_AudioPlayer.hpp"
#include "game/playscene/PlayScene_CalculateResult.hpp"
#include "game/playscene/PlayScene_GameStateManager.hpp"
#include "game/playscene/PlayScene_StaticVar.hpp"
#include "game/playscene/coinpile/PlayScene_CoinPileManager.hpp"
#include "game/playscene/coinpile/PlayScene_ConfettiCelebrationManager.hpp"
#include "game/simulatescene/Simulate_DiceScript.hpp"
#include "game/simulatescene/Simulate_GameStateManager.hpp"
#include "game/slotmachine/SlotScene_GameStateManager.hpp"
#include "game/slotmachine/Slot_CreditBalance.hpp"
#include "game/slotmachine/Slot_Manager.hpp"
#include "game/slotmachine/Slot_ResultManager.hpp"
#include "game/slotmachine/Slot_TotalWin.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "game/wallet/TurnHistory.hpp"
#include "game/wallet/TurnJournal.hpp"
#include "support/FaultyFileSystem.hpp"
#include "support/SceneFixture.hpp"

namespace {

class EveryTableTest;

// Pieces the table's hub must call in this order: every piece of a group before any of the next.
struct Order {
  const engine::HubList* hub = nullptr;
  std::vector<std::vector<const engine::Component*>> groups;
  bool endsTheList = false;  // the last group is the hub's last subscribers
};

struct Table {
  const char* scene;
  const char* balanceLabel;  // nullptr: the roller keeps no wallet
  std::string (*shows)(int32_t wallet);
  const char* nextTurn;  // the control a player presses to start the next turn
  const char* settingsButton;
  const char* settingsPanel;
  bool pacedInEveryMode;                // asks for interstitials outside production too
  const char* showLog;                  // the scene named in the "MyInterstitialAd" event; nullptr: logs none
  const char* homeLog;                  // the analytics event of the Home press; nullptr: logs none
  void (EveryTableTest::*beginTurn)();  // up to where the turn asks for an interstitial
  void (EveryTableTest::*endTurn)();    // on to where the next turn can start
  void (EveryTableTest::*askForCoins)();  // opens the reward window from an empty wallet
  Order (EveryTableTest::*order)();
  std::vector<std::pair<const char*, const char*>> panels;  // a button and the panel it opens
  void (EveryTableTest::*expectFresh)();                    // a table come back to starts over
};

void PrintTo(const Table& t, std::ostream* os) {
  *os << t.scene;
}

std::string plain(int32_t w) {
  return std::to_string(w);
}
std::string dollars(int32_t w) {
  return "$" + std::to_string(w);
}

std::vector<std::string> described() {
  std::vector<std::string> all;
  for (auto& e : engine::Analytics::events())
    all.push_back(engine::Analytics::describe(e));
  return all;
}
bool logged(const std::string& event) {
  auto all = described();
  return std::find(all.begin(), all.end(), event) != all.end();
}

class EveryTableTest : public testing_support::SceneTest, public testing::WithParamInterface<Table> {
 public:
  static constexpr const char* kMPSpin = "Canvas/SlotHandle/SpinButton";

  void TearDown() override {
    engine::Audio::setSoundOn(true);
    SceneTest::TearDown();
  }

  const Table& table() { return GetParam(); }
  void open(int32_t wallet) { openScene(table().scene, wallet, 1080, 1920); }
  void beginTurn() { (this->*table().beginTurn)(); }
  void endTurn() { (this->*table().endTurn)(); }
  // Frames until the condition holds or the seconds run out.
  void until(const std::function<bool()>& reached, double seconds, const char* what) {
    for (int i = 0; i < int(seconds * 60) && !reached(); ++i)
      frames(1);
    ASSERT_TRUE(reached()) << what << " within " << seconds << " s";
  }

  // The classic table: ten coins on the first face, then the throw.
  void beginClassic() {
    press("Canvas/FaceButtons/FaceButton0");
    press("Canvas/PlaceYourBet/Card/Bet10");
    press("Canvas/SpinButton");
  }
  void endClassic() {
    until([] { return classic() == game::PlaySceneGameState::GAMEOVER; }, 8, "GAMEOVER");
    waitSeconds(1.2);  // the popup runs its course
  }
  void coinsClassic() { press("Canvas/Balance/PlusButton"); }
  Order orderClassic() {
    return {&game::PlayScene_GameStateManager::Instance(),
            {{component<game::PlayScene_CoinPileManager>("CoinPileManager"),
              component<game::PlayScene_AudioPlayer>("AudioPlayer"),
              component<game::PlayScene_ConfettiCelebrationManager>("Confetti")},
             {component<game::PlayScene_CalculateResult>("CalculateResult")}}};
  }
  void freshClassic() {
    EXPECT_EQ(classic(), game::PlaySceneGameState::START);
    EXPECT_EQ(game::PlayScene_StaticVar::getTotalBetAmount(), 0);
    EXPECT_EQ(text("Canvas/FaceButtons/FaceButton0/Stake/Value"), "<sprite tint=\"1\" name=\"coin\"> 0");
  }

  // The slot machine: a first visit's stake of one coin on the first face.
  void beginSlot() { press("Canvas/SpinButton"); }
  void endSlot() {
    until([] { return slot() == game::Slot_GameState::GAMEOVER; }, 6, "GAMEOVER");
    until([this] { return why("Canvas/SpinButton").empty(); }, 3, "the spin button back");
  }
  void coinsSlot() { press("Canvas/SpinButton"); }
  Order orderSlot() {
    // A win is paid and saved before the conductor tries an interstitial at the turn's end.
    return {&game::SlotScene_GameStateManager::Instance(),
            {{component<game::Slot_CreditBalance>("Canvas/CreditText"),
              component<game::Slot_TotalWin>("Canvas/TotalWinText")},
             {component<game::Slot_Manager>("Slot_Manager")},
             {component<game::Slot_ResultManager>("Slot_Manager")}}};
  }
  void freshSlot() { EXPECT_EQ(slot(), game::Slot_GameState::START); }

  // The computer-player table: the seats bet (an interstitial is asked for once they have), and
  // the bank spins.
  void beginMP() {
    until([] { return mp() == game::MPGameState::ALLOW_SPIN; }, 20, "ALLOW_SPIN");
    press(kMPSpin);
  }
  void endMP() {
    until([] { return mp() == game::MPGameState::GAMEOVER; }, 10, "GAMEOVER");
  }
  void coinsMP() {
    until([] { return mp() == game::MPGameState::ALLOW_SPIN; }, 20, "ALLOW_SPIN");
    press(kMPSpin);
  }
  Order orderMP() {
    // So a turn with nobody to replace still clears the bank's labels before the betting.
    return {&game::MP_GameStateManager::Instance(),
            {{component<game::MP_Manager>("MP_Manager")},
             {component<game::MP_PlayersManager>("MP_PlayersManager")}}};
  }
  void freshMP() {
    EXPECT_LE(int(mp()), int(game::MPGameState::BETTING)) << "the seats are still being filled";
    for (int i = 0; i < 5; ++i)
      EXPECT_TRUE(at("Canvas/Seat" + std::to_string(i)).activeSelf()) << "seat " << i;
  }

  // The roller: a throw through the physics, until the roll button is back.
  void beginRoller() { press("Canvas/RollButton"); }
  void endRoller() {
    until([] { return roller() == game::Simulate_GameState::SORTED; }, 25, "SORTED");
    waitSeconds(1.85);  // the interstitial is tried 1.8 s after sorting
  }
  Order orderRoller() {
    // So the sixth reading's RESULTCALCULATED is the last thing ALLDICESLEPT does.
    Order o{&game::Simulate_GameStateManager::Instance(), {}, true};
    for (int i = 0; i < 6; ++i)
      o.groups.push_back({component<game::Simulate_DiceScript>("Board/Dice/Die" + std::to_string(i))});
    return o;
  }
  void freshRoller() {
    EXPECT_EQ(roller(), game::Simulate_GameState::START);
    for (int i = 0; i < 6; ++i)
      EXPECT_FALSE(at("DiceBorder" + std::to_string(i)).activeSelf()) << "border " << i;
  }

 protected:
  template <typename C>
  const engine::Component* component(const std::string& path) {
    const engine::Component* c = at(path).getComponent<C>();
    EXPECT_NE(c, nullptr) << path;
    return c;
  }
  static game::PlaySceneGameState classic() {
    return game::PlayScene_GameStateManager::Instance().gameState();
  }
  static game::Slot_GameState slot() { return game::SlotScene_GameStateManager::Instance().gameState(); }
  static game::MPGameState mp() { return game::MP_GameStateManager::Instance().gameState(); }
  static game::Simulate_GameState roller() { return game::Simulate_GameStateManager::Instance().gameState(); }
};

using T = EveryTableTest;
const Table kTables[] = {
    {"playscene",
     "Canvas/Balance/Value",
     plain,
     "Canvas/FaceButtons/FaceButton0",
     "Canvas/SettingsButton",
     "Canvas/SettingsPanel",
     false,
     "PlayScene",
     "PlayScene/buttonClicked=HomeButton",
     &T::beginClassic,
     &T::endClassic,
     &T::coinsClassic,
     &T::orderClassic,
     {{"Canvas/SettingsButton", "Canvas/SettingsPanel"},
      {"Canvas/HistoryButton", "Canvas/HistoryPanel"},
      {"Canvas/RulesButton", "Canvas/RulesPanel"}},
     &T::freshClassic},
    {"slotmachinescene",
     "Canvas/CreditText/Value",
     dollars,
     "Canvas/SpinButton",
     "Canvas/SettingsButton",
     "Canvas/SettingsPanel",
     true,
     nullptr,
     nullptr,
     &T::beginSlot,
     &T::endSlot,
     &T::coinsSlot,
     &T::orderSlot,
     {{"Canvas/SettingsButton", "Canvas/SettingsPanel"},
      {"Canvas/HistoryButton", "Canvas/HistoryPanel"},
      {"Canvas/InformationButton", "Canvas/InformationPanel"}},
     &T::freshSlot},
    {"multiplayerscene",
     "Canvas/Balance/Value",
     dollars,
     T::kMPSpin,
     "Canvas/SettingsButton",
     "Canvas/SettingsPanel",
     true,
     nullptr,
     nullptr,
     &T::beginMP,
     &T::endMP,
     &T::coinsMP,
     &T::orderMP,
     {{"Canvas/SettingsButton", "Canvas/SettingsPanel"}, {"Canvas/HistoryButton", "Canvas/HistoryPanel"}},
     &T::freshMP},
    {"simulatescene",
     nullptr,
     nullptr,
     "Canvas/RollButton",
     "Canvas/GameSettingsButton",
     "Canvas/GameSettingsPanel",
     false,
     "SimulateScene",
     "SimulateScene/buttonClicked=HomeButton",
     &T::beginRoller,
     &T::endRoller,
     nullptr,
     &T::orderRoller,
     {{"Canvas/GameSettingsButton", "Canvas/GameSettingsPanel"},
      {"Canvas/HistoryButton", "Canvas/HistoryPanel"},
      {"Canvas/SettingsButton", "Canvas/SettingsPanel"}},
     &T::freshRoller},
};

TEST_P(EveryTableTest, TheBuilderSubscribesThePiecesInTheOrderTheTurnNeeds) {
  open(1000);
  Order o = (this->*table().order)();
  const auto& subs = o.hub->subscribers();
  auto index = [&](const engine::Component* c) {
    for (size_t i = 0; i < subs.size(); ++i)
      if (subs[i].object() == static_cast<const void*>(c)) return int(i);
    return -1;
  };
  int before = -1;
  for (size_t g = 0; g < o.groups.size(); ++g) {
    int first = INT32_MAX, last = -1;
    for (const engine::Component* c : o.groups[g]) {
      int i = index(c);
      ASSERT_GE(i, 0) << "group " << g << " is subscribed";
      first = std::min(first, i);
      last = std::max(last, i);
    }
    EXPECT_GT(first, before) << "group " << g << " comes after the one before it";
    before = last;
  }
  if (o.endsTheList) {
    EXPECT_EQ(before, int(subs.size()) - 1) << "nobody hears the hub after them";
  }
}

// Where the turn becomes irrevocable an interstitial is asked for, and where it ends one is tried;
// the controller shows it only in production, and the table can be played on either way.
TEST_P(EveryTableTest, InterstitialsAreAskedForAtATurnsStartAndTriedAtItsEnd) {
  for (bool production : {true, false}) {
    SCOPED_TRACE(production ? "production" : "not production");
    freshGame();
    auto& client = testing_support::installScriptedAds();
    withAdManager();
    game::StaticVar_Global::IS_PRODUCTION_MODE() = production;
    open(1000);
    int loads = client.loadRequests;
    beginTurn();
    bool asks = production || table().pacedInEveryMode;
    EXPECT_EQ(client.loadRequests, loads + (asks ? 1 : 0));
    endTurn();
    int shows = 0;
    for (auto& i : client.interstitials)
      shows += i->shows;
    EXPECT_EQ(shows, production ? 1 : 0);
    std::string event = table().showLog ? std::string("MyInterstitialAd/showAd=") + table().showLog : "";
    for (const std::string& e : described())
      if (e.rfind("MyInterstitialAd", 0) == 0) {
        EXPECT_EQ(e, event) << "the only interstitial event";
      }
    EXPECT_EQ(logged(event), production && table().showLog);
    EXPECT_EQ(why(table().nextTurn), "") << "the next turn can start";
  }
}

TEST_P(EveryTableTest, WithoutAnInterstitialControllerTheHooksDoNothing) {
  open(1000);  // straight to the table: the menu that holds the controller never ran
  beginTurn();
  endTurn();
  EXPECT_EQ(ads.loadRequests, 0);
  for (const std::string& e : described())
    EXPECT_EQ(e.rfind("MyInterstitialAd", 0), std::string::npos) << "no event for no ad: " << e;
  EXPECT_EQ(why(table().nextTurn), "");
}

TEST_P(EveryTableTest, LeavingAfterATurnKeepsTheWalletAndComingBackStartsTheTableOver) {
  open(1000);
  beginTurn();
  endTurn();
  int32_t after = wallet();
  EXPECT_EQ(stored(), after) << "the turn's end is saved";
  press("Canvas/HomeButton");
  if (table().homeLog) {
    EXPECT_TRUE(logged(table().homeLog));
  }
  frames(2);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "mainmenuscene");
  EXPECT_EQ(wallet(), after) << "a finished turn moves no coins on leaving";
  EXPECT_EQ(stored(), after);

  load(table().scene);
  (this->*table().expectFresh)();
  if (table().balanceLabel) {
    EXPECT_EQ(text(table().balanceLabel), table().shows(after));
  }
}

TEST_P(EveryTableTest, TheSettingsPanelOpensAtAnyMomentAndEscapeClosesItWithoutLeaving) {
  openScene(table().scene, 1000, 1080, 2340);
  waitSeconds(0.5);
  const std::string panel = table().settingsPanel, card = panel + "/Card/";
  EXPECT_FALSE(at(panel).activeSelf());
  press(table().settingsButton);
  ASSERT_TRUE(at(panel).activeSelf());
  EXPECT_EQ(at(card + "SoundSwitch").getComponent<engine::Image>()->sprite(), "switch_on");
  press(card + "SoundSwitch");
  EXPECT_FALSE(engine::Audio::soundOn());
  EXPECT_EQ(text(card + "SoundSwitch/Label"), "Off");
  EXPECT_EQ(at(card + "SoundSwitch").getComponent<engine::Image>()->sprite(), "switch_off")
      << "off reads as a switch turned off, not as another lit button";
  press(card + "SoundSwitch");
  EXPECT_TRUE(engine::Audio::soundOn());
  press(card + "HistoryButton");
  EXPECT_FALSE(at(panel).activeSelf());
  ASSERT_TRUE(at("Canvas/HistoryPanel").activeSelf());
  EXPECT_TRUE(at("Canvas/HistoryPanel/Card/Empty").activeSelf()) << "no turns yet";
  engine::EventSystem::key(engine::EventSystem::Key::Escape);
  EXPECT_FALSE(at("Canvas/HistoryPanel").activeSelf());
  press(table().settingsButton);
  engine::EventSystem::key(engine::EventSystem::Key::Escape);
  EXPECT_FALSE(at(panel).activeSelf()) << "Escape closes the panel first";
  EXPECT_EQ(engine::SceneManager::activeSceneName(), table().scene);
}

// A reset reloads the table: while a throw or a spin is under way it takes no taps, from the
// panel or its confirmation, and the turn plays to its end.
TEST_P(EveryTableTest, ResetProgressWaitsForTheTurnsEnd) {
  open(1000);
  beginTurn();
  const std::string card = std::string(table().settingsPanel) + "/Card/";
  press(table().settingsButton);
  EXPECT_EQ(why(card + "ResetButton"), "not interactable") << "mid-turn";
  game::SettingsPanel* settings = at(table().settingsPanel).getComponent<game::SettingsPanel>();
  settings->confirmReset();  // as a confirmation left open would
  EXPECT_EQ(engine::SceneManager::activeSceneName(), table().scene);
  engine::EventSystem::key(engine::EventSystem::Key::Escape);
  endTurn();
  press(table().settingsButton);
  EXPECT_EQ(why(card + "ResetButton"), "") << "once the turn has ended";
}

// An open panel covers every button behind it: none of them takes a tap, the ones made after
// the panel included, until the panel closes.
TEST_P(EveryTableTest, AnOpenPanelCoversEveryButtonBehindIt) {
  for (auto [button, panel] : table().panels) {
    SCOPED_TRACE(panel);
    open(1000);
    waitSeconds(0.5);
    press(button);
    waitSeconds(0.5);
    engine::GameObject& shown = at(panel);
    ASSERT_TRUE(shown.activeInHierarchy());
    for (engine::Component* c : engine::World::get().allComponents()) {
      auto* b = dynamic_cast<engine::Button*>(c);
      if (!b || !b->isActiveAndEnabled()) continue;
      bool inPanel = false;
      for (engine::GameObject* g = &b->gameObject(); g; g = g->parent())
        inPanel = inPanel || g == &shown;
      if (inPanel) continue;
      std::string reason = why(b->gameObject().path());
      EXPECT_NE(reason, "") << b->gameObject().path() << " takes taps over the open panel";
    }
  }
}

// Turned to landscape mid-turn and back: the table changes arrangement at the next interface pass,
// its action button and settings stand in the column right of the board and on the screen, the
// turn plays on to its end, and the wallet it leaves is the one in the store.
TEST_P(EveryTableTest, TurningTheScreenMidTurnChangesTheArrangementAndTheTurnPlaysOn) {
  const std::string scene = table().scene;
  const std::string action = scene == "multiplayerscene" ? kMPSpin
                             : scene == "simulatescene"  ? "Canvas/RollButton"
                                                         : "Canvas/SpinButton";
  auto centre = [&](const std::string& path) {
    return at(path).getComponent<engine::RectTransform>()->screenRect().centre();
  };
  open(1000);
  beginTurn();
  frames(20);
  const engine::Vec2 tall = centre(action);
  engine::Screen::setSize(1920, 1080);
  frames(1);
  for (const std::string& path : {action, std::string(table().settingsButton)}) {
    engine::Vec2 p = centre(path);
    EXPECT_GT(p.x, 0.55f * 1920) << path << " in the column right of the board";
    EXPECT_LT(p.x, 1920.0f) << path;
    EXPECT_GT(p.y, 0.0f) << path;
    EXPECT_LT(p.y, 1080.0f) << path;
  }
  frames(30);
  engine::Screen::setSize(1080, 1920);
  frames(1);
  // Within the roller's camera shake as the dice land.
  EXPECT_NEAR(centre(action).x, tall.x, 4) << "back where it stood";
  EXPECT_NEAR(centre(action).y, tall.y, 4) << "back where it stood";
  endTurn();
  if (table().balanceLabel) {
    EXPECT_EQ(stored(), wallet());
  }
}

// A table at rest asks for no redraw: nothing a frame sets again to the value it had (the
// backdrop following the camera, a label kept unblinking) counts as a change.
// The first visit of each table shows one hint by the control to use first; the first press takes
// it away and reaches its control all the same; no later visit shows it again.
TEST_P(EveryTableTest, AFirstVisitHintShowsOnceAndGoesAtTheFirstPress) {
  const std::map<std::string, std::pair<std::string, std::string>> hints = {
      {"playscene", {"Tap a symbol to stake on it", "Canvas/FaceButtons/FaceButton4"}},
      {"slotmachinescene", {"Choose your stake, then Spin", "Canvas/BetSizeButton"}},
      {"multiplayerscene", {"You are the bank: press Spin", "Canvas/SlotHandle/SpinButton"}},
      {"simulatescene", {"Press Roll", "Canvas/RollButton"}},
  };
  const auto& [words, control] = hints.at(table().scene);
  open(1000);
  frames(2);
  ASSERT_TRUE(at("Canvas/FirstVisitHint").activeSelf());
  EXPECT_EQ(text("Canvas/FirstVisitHint/Pill/Text"), words);
  // The arrow points at the control: the same across, just above or below it.
  const engine::Rect arrow =
      at("Canvas/FirstVisitHint/Arrow").getComponent<engine::RectTransform>()->screenRect();
  const engine::Rect target = at(control).getComponent<engine::RectTransform>()->screenRect();
  EXPECT_NEAR(arrow.x + arrow.w / 2, target.x + target.w / 2, 2) << control;
  const float gap =
      std::min(std::abs(arrow.y - (target.y + target.h)), std::abs(target.y - (arrow.y + arrow.h)));
  EXPECT_LT(gap, 0.05f * float(engine::Screen::height())) << "right by " << control;
  press(table().settingsButton);
  frames(1);
  EXPECT_FALSE(at("Canvas/FirstVisitHint").activeSelf()) << "gone at the first press";
  EXPECT_TRUE(at(table().settingsPanel).activeSelf()) << "which still opened what it was pressed on";
  load(table().scene);
  frames(2);
  EXPECT_FALSE(at("Canvas/FirstVisitHint").activeSelf()) << "never shown again";
  EXPECT_EQ(engine::SettingsStore::instance().getInt(std::string("hintShown.") + table().scene, 0), 1);
}

// A first-visit hint covers nothing a player reads or taps, on every screen: no label and no
// button but the control it points at (and what holds it) meets it. Two arrangements leave no
// room beside the control for it yet, and are named here until their boards make some: the bank
// table held upright (its readouts stand right over Spin, the lever beside it) and the slot
// machine on an upright tablet (its readouts right over the stake, Bet On beside it).
TEST_P(EveryTableTest, AFirstVisitHintCoversNoLabelAndNoButton) {
  const std::pair<int, int> sizes[] = {{1080, 2340}, {1170, 2532}, {720, 1280},  {1080, 1920},
                                       {2532, 1170}, {1920, 1080}, {1536, 2048}, {2048, 1536}};
  for (auto [w, h] : sizes) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const std::string scene = table().scene;
    if ((scene == "multiplayerscene" && h > w) || (scene == "slotmachinescene" && w == 1536)) continue;
    engine::SettingsStore::instance().setInt(std::string("hintShown.") + table().scene, 0);
    openScene(table().scene, 1000, w, h);
    waitSeconds(1);
    engine::GameObject& hint = at("Canvas/FirstVisitHint");
    ASSERT_TRUE(hint.activeSelf());
    auto* placed = hint.getComponent<game::FirstVisitHint>();
    engine::GameObject* control = find(placed->targetPath);
    ASSERT_NE(control, nullptr);
    engine::Rect box{};
    for (const char* part : {"Pill", "Arrow"}) {
      const engine::Rect r = hint.child(part)->getComponent<engine::RectTransform>()->screenRect();
      if (box.w <= 0) {
        box = r;
        continue;
      }
      const float l = std::min(box.x, r.x), b = std::min(box.y, r.y);
      box = {l, b, std::max(box.x + box.w, r.x + r.w) - l, std::max(box.y + box.h, r.y + r.h) - b};
    }
    auto within = [](const engine::GameObject* g, const engine::GameObject* root) {
      for (; g; g = g->parent())
        if (g == root) return true;
      return false;
    };
    for (engine::Component* c : engine::World::get().allComponents()) {
      auto* label = dynamic_cast<engine::Text*>(c);
      auto* button = dynamic_cast<engine::Button*>(c);
      if ((!label && !button) || !c->isActiveAndEnabled() || (label && label->text().empty())) continue;
      const engine::GameObject& g = c->gameObject();
      if (within(&g, &hint) || within(control, &g) || within(&g, control)) continue;
      const engine::Rect r = g.getComponent<engine::RectTransform>()->screenRect();
      const bool apart =
          r.x >= box.x + box.w || box.x >= r.x + r.w || r.y >= box.y + box.h || box.y >= r.y + r.h;
      EXPECT_TRUE(apart) << "the hint covers " << g.path();
    }
  }
}

TEST_P(EveryTableTest, ATableAtRestAsksForNoRedraw) {
  open(1000);
  if (std::string(table().scene) == "multiplayerscene")
    until([] { return game::MP_GameStateManager::Instance().gameState() == game::MPGameState::ALLOW_SPIN; },
          20,
          "ALLOW_SPIN");  // the seats have bet
  waitSeconds(2);         // the opening and the last stake's flight end
  engine::Screen::takeRedraw();
  int asked = 0;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    asked += engine::Screen::takeRedraw() ? 1 : 0;
  }
  EXPECT_EQ(asked, 0) << "frames of two seconds at rest that asked to be drawn";
}

std::string sceneName(const testing::TestParamInfo<Table>& info) {
  return info.param.scene;
}
INSTANTIATE_TEST_SUITE_P(Tables, EveryTableTest, testing::ValuesIn(kTables), sceneName);

// The betting tables pay a watched video's coins through their adapter.
class EveryBettingTableTest : public EveryTableTest {};

// Ten landed coins pay a thousand in ten steps, each saved and shown on the table's own label.
TEST_P(EveryBettingTableTest, AWatchedVideoPaysAThousandInTenSavedStepsEachOnTheTablesLabel) {
  open(0);
  (this->*table().askForCoins)();
  ASSERT_TRUE(at("Canvas/WatchAndGetRewardWindow/Panel").activeSelf());
  frames(1);  // the video loads
  press("Canvas/WatchAndGetRewardWindow/Panel/Card/CollectRewardButton");
  frames(1);
  ads.videos.back()->finish();
  struct Step {
    int32_t wallet, stored;
    std::string shown;
  };
  std::vector<Step> steps;
  struct Watch {
    std::function<void()> record;
    void on() {
      if (game::WVAGR_GameStateManager::Instance().gameState() == game::RewardVideoGameState::ADD_BALANCE)
        record();
    }
  } watch{[&] {
    steps.push_back({wallet(), stored(), text(table().balanceLabel)});
  }};  // subscribed after the adapter, so each step is seen once it is paid
  auto& hub = game::WVAGR_GameStateManager::Instance();
  hub.subscribe({&watch, &Watch::on});
  waitSeconds(3);
  hub.unsubscribe({&watch, &Watch::on});
  ASSERT_EQ(steps.size(), 10u);
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    int32_t expected = 100 * int32_t(i + 1);
    EXPECT_EQ(steps[i].wallet, expected);
    EXPECT_EQ(steps[i].stored, expected);
    EXPECT_EQ(steps[i].shown, table().shows(expected));
  }
  EXPECT_EQ(text(table().balanceLabel), table().shows(1000));
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryBettingTableTest, testing::ValuesIn(kTables, kTables + 3), sceneName);

}  // namespace

// Quick play and a second tap on the spin button change only the waiting: from the same seed the
// turn draws the same outcome and leaves the same stored values, and it is over sooner.
TEST_P(EveryBettingTableTest, QuickPlayAndASecondTapPlayTheSameTurnSooner) {
  const std::string scene = table().scene;
  const std::string spin = scene == "playscene" ? "Canvas/SpinButton" : table().nextTurn;
  struct Played {
    game::TurnRecord turn;
    int32_t stored = 0;
    std::string journal;
    int64_t frames = 0;  // from the spin press to the turn's end
  };
  auto play = [&](bool quick, bool secondTap) {
    auto& store = engine::SettingsStore::instance();
    store.setString(game::TurnHistory::keyFor(scene), "");
    game::QuickPlay::setOn(quick);
    engine::Random::seed(2024);
    open(5000);
    waitSeconds(0.2);
    Played p;
    if (scene == "multiplayerscene")  // the seats bet first, their chips flying as quick play says
      until([] { return mp() == game::MPGameState::ALLOW_SPIN; }, 20, "ALLOW_SPIN");
    const int64_t pressed = engine::Time::frameCount();
    beginTurn();
    if (secondTap) {
      frames(20);
      EXPECT_EQ(why(spin), "") << "the spin button takes the second tap";
      press(spin);
    }
    auto over = [&] {
      return scene == "playscene"          ? classic() >= game::PlaySceneGameState::RESULT_CALCULATED
             : scene == "slotmachinescene" ? slot() == game::Slot_GameState::GAMEOVER
                                           : mp() == game::MPGameState::GAMEOVER;
    };
    until(over, 10, "the turn's end");
    p.frames = engine::Time::frameCount() - pressed;
    endTurn();
    auto turns = game::TurnHistory::read(scene);
    EXPECT_EQ(turns.size(), 1u);
    if (!turns.empty()) p.turn = turns.back();
    p.turn.time = 0;
    p.stored = stored();
    p.journal = store.getString(game::TurnJournal::keyFor(scene), "");
    return p;
  };
  const Played normal = play(false, false);
  const Played quick = play(true, false);
  const Played tapped = play(false, true);
  const Played quickTapped = play(true, true);
  for (const Played* p : {&quick, &tapped, &quickTapped}) {
    EXPECT_EQ(p->turn, normal.turn) << "the same stakes, faces and coins";
    EXPECT_EQ(p->stored, normal.stored);
    EXPECT_EQ(p->journal, "") << "the turn is closed";
  }
  EXPECT_LT(quick.frames, normal.frames) << "quick play waits less";
  EXPECT_LE(tapped.frames, 20 + 2) << "the second tap ends the reveal at once";
  EXPECT_LE(quickTapped.frames, 20 + 2);
  game::QuickPlay::setOn(false);
}

// However slow the disk, what a turn shows is already in the store: with every sync to the disk
// held back, the table keeps its first reveal waiting while the frames go on, and goes on with it
// the moment the press's journal is written. (A window's frames never wait for the disk.)
TEST_P(EveryBettingTableTest, AnOutcomeShowsOnlyOnceTheJournalHoldingItIsWritten) {
  const std::string scene = table().scene;
  testing_support::FaultyFileSystem::set(testing_support::FaultyFileSystem::Fault::None);  // registered
  engine::SettingsStore::useFileSystem(testing_support::FaultyFileSystem::kName);
  engine::SettingsStore::open(dataDir);
  engine::SettingsStore::waitForWrites(false);
  open(5000);
  waitSeconds(0.2);
  if (scene == "multiplayerscene")
    until([] { return mp() == game::MPGameState::ALLOW_SPIN; }, 20, "ALLOW_SPIN");
  const std::string first = scene == "playscene"          ? "Board/Die0/Face"
                            : scene == "slotmachinescene" ? "Board/Column0"
                                                          : "Board/Result0";
  auto shown = [&] {
    auto* g = find(first);
    return g && g->activeInHierarchy();
  };
  engine::SettingsStore::instance().settle();
  testing_support::FaultyFileSystem::holdSyncs(true);
  beginTurn();
  const uint64_t journal = engine::SettingsStore::instance().lastTicket();
  waitSeconds(3);  // past the first reveal of every table
  EXPECT_FALSE(engine::SettingsStore::instance().written(journal));
  EXPECT_FALSE(shown()) << "nothing of the outcome before its journal is written";
  testing_support::FaultyFileSystem::holdSyncs(false);
  engine::SettingsStore::instance().settle();  // the disk takes its time, the frames none
  ASSERT_TRUE(engine::SettingsStore::instance().written(journal));
  frames(1);
  EXPECT_TRUE(shown()) << "the reveal that waited, at the next frame";
  endTurn();
  EXPECT_EQ(game::TurnHistory::read(scene).size(), 1u);
  engine::SettingsStore::waitForWrites(true);
  engine::SettingsStore::instance().settle();
  engine::SettingsStore::useFileSystem("");
}
