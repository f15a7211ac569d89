/*
 * Loads the main menu scene, taps its controls by path, and checks labels, sprites, saved
 * settings, analytics events and the scene that follows. A tap goes through only once the opening
 * fade is gone, so the tests open the menu and wait before pressing. The daily reward is driven
 * through a stored date and a game clock set to a fixed start: a test stores a date, loads the
 * menu, then lets time run. Balance, name and country live in the settings store, which is how
 * they outlast a reload of the scene. Two plain tests at the end check the time texts without a
 * scene.
 */
#include <gtest/gtest.h>

#include "engine/base/Screen.hpp"
#include "engine/core/World.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/LocalTime.hpp"
#include "engine/services/Platform.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/mainmenu/MainMenu_BalanceUpdate.hpp"
#include "game/mainmenu/MainMenu_DailyReward.hpp"
#include "game/panels/HowToPlay.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "support/GameFixture.hpp"
#include "support/ScriptedAdClient.hpp"
#include "support/Tap.hpp"

using engine::GameObject;
using engine::World;
using game::StaticVar_Global;

namespace {

// The tests share one portrait screen size and one start time, so countdowns can be compared with
// exact texts. The helpers take object paths and look them up anew on each call, which keeps them
// usable after a scene reload.
class MainMenuTest : public testing_support::GameTest {
 protected:
  testing_support::ScriptedAdClient& ads = testing_support::installScriptedAds();
  double t0 = 0;
  void SetUp() override {
    engine::Screen::setSize(1080, 1920);
    // The format is month first, then a 24-hour time. The parse result is an optional,
    // dereferenced unchecked because the text is a fixed, readable one.
    t0 = *engine::LocalTime::parse("12/23/2026 10:00:00");
    engine::LocalTime::startAt(t0);
  }
  void TearDown() override {
    // The fixed clock is shared by the whole test program, so it must be given back here or it
    // would carry over into later tests.
    engine::LocalTime::useSystemClock();
    GameTest::TearDown();
  }
  // Opens the menu and waits out its fade-in, which takes no taps through.
  void open() {
    // Waits a little past the fade: FirstStart finds the covering image disabled after the same
    // 0.45 s. A test that wants to see the menu before that loads the scene itself.
    load("mainmenuscene");
    waitSeconds(0.45);
  }
  // Returns a reference, so there is nothing to hand back for a wrong path. It records the path as
  // a failure and then aborts the whole test program, not just the current test. To ask whether an
  // object exists, call World::find directly.
  GameObject& at(const std::string& path) {
    GameObject* g = World::get().find(path);
    if (!g) {
      ADD_FAILURE() << "no object " << path;
      std::abort();
    }
    return *g;
  }
  // An empty string means the control would take a tap now; otherwise it is the reason it would
  // not, such as "hidden", "not interactable" or "covered by Canvas/Fade".
  std::string why(const std::string& p) { return engine::EventSystem::whyNotPressable(at(p)); }
  // The assertion leaves only this helper, not the calling test: a blocked control is reported and
  // not tapped, and the test runs on with its next line.
  void press(const std::string& p) {
    ASSERT_EQ(why(p), "") << p;
    testing_support::tapOn(at(p));
  }
  std::string text(const std::string& p) { return at(p).getComponent<engine::Text>()->text(); }
  std::string sprite(const std::string& p) { return at(p).getComponent<engine::Image>()->sprite(); }
  std::string countdown() { return text("Canvas/RewardButton/NotEligible/TimeRemaining"); }
  // Needs both the button to take a tap and its "Eligible" part to be switched on. While the fade
  // still covers the menu this is false even for a reward that is due.
  bool rewardDue() {
    return why("Canvas/RewardButton") == "" && at("Canvas/RewardButton/Eligible").activeSelf();
  }
  // Writes the date as text, the way the game itself keeps it. The tests load the menu after
  // calling this, so that the reward starts from the new value.
  void storeRewardAt(double t) {
    engine::SettingsStore::instance().setString("nextRewardDateAndTime", engine::LocalTime::format(t));
  }
  // Reads the newest event as "screen/name=value". At least one event must have been logged, since
  // back() on an empty list is undefined.
  std::string lastEvent() { return engine::Analytics::describe(engine::Analytics::events().back()); }
};

// The expected values are the defaults with nothing saved: name "Player", country 0 and 1000
// coins. Country 0 is therefore the chosen flag when the panel opens, which is why Flag0 alone
// cannot be pressed.
TEST_F(MainMenuTest, FirstStart) {
  load("mainmenuscene");
  EXPECT_TRUE(at("Canvas/Fade").getComponent<engine::Image>()->enabled());
  EXPECT_EQ(why("Canvas/PlayButton"), "covered by Canvas/Fade");
  waitSeconds(0.45);
  EXPECT_FALSE(at("Canvas/Fade").getComponent<engine::Image>()->enabled()) << "faded out";
  EXPECT_EQ(text("Canvas/NameFlagButton/Name"), "Player");
  EXPECT_EQ(sprite("Canvas/NameFlagButton/Flag"), "flag0");
  EXPECT_EQ(sprite("Canvas/Logo"), "logo");
  EXPECT_EQ(text("Canvas/Wallet/Value"), "1000");
  EXPECT_EQ(text("Canvas/Version"), std::string("v") + engine::AppInfo::version());
  EXPECT_EQ(why("Canvas/NameCountryPanel/Card/Flag0"), "hidden") << "the panel starts closed";
  press("Canvas/NameFlagButton");
  EXPECT_EQ(lastEvent(), "MainMenu/chooseFlagButtonClicked=OpenPanel");
  EXPECT_EQ(why("Canvas/NameCountryPanel/Card/Flag0"), "not interactable");
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(why("Canvas/NameCountryPanel/Card/Flag" + std::to_string(i)), "");
}

// A tap on a flag saves the country at once, but the logo waits for OK. Country 2 shows
// "logo_alt", countries 0 and 1 show "logo"; the second round goes from 2 to 1 to see the logo
// change back.
TEST_F(MainMenuTest, TheLogoFollowsTheCountryOnlyAfterOk) {
  open();
  press("Canvas/NameFlagButton");
  press("Canvas/NameCountryPanel/Card/Flag2");
  EXPECT_EQ(lastEvent(), "MainMenu/chooseFlagButtonClicked=2");
  EXPECT_EQ(StaticVar_Global::getPlayersCountry(), 2) << "stored at once";
  EXPECT_EQ(sprite("Canvas/Logo"), "logo");
  EXPECT_EQ(why("Canvas/NameCountryPanel/Card/Flag2"), "not interactable");
  EXPECT_EQ(why("Canvas/NameCountryPanel/Card/Flag0"), "") << "only the chosen flag rests";
  for (int i = 0; i < 4; ++i) {
    const std::string flag = "Canvas/NameCountryPanel/Card/Flag" + std::to_string(i);
    EXPECT_EQ(at(flag + "/Chosen").activeSelf(), i == 2) << "the chosen flag framed and ticked, " << flag;
    EXPECT_FALSE(at(flag).getComponent<engine::Button>()->dimWhenDisabled) << "every flag in its colours";
  }
  press("Canvas/NameCountryPanel/Card/OkButton");
  EXPECT_EQ(sprite("Canvas/Logo"), "logo_alt");
  EXPECT_EQ(sprite("Canvas/NameFlagButton/Flag"), "flag2");
  EXPECT_FALSE(at("Canvas/NameCountryPanel").activeSelf());
  press("Canvas/NameFlagButton");
  press("Canvas/NameCountryPanel/Card/Flag1");
  press("Canvas/NameCountryPanel/Card/OkButton");
  EXPECT_EQ(sprite("Canvas/Logo"), "logo");
}

TEST_F(MainMenuTest, AFlagIsKeptWithoutOkButATypedNameIsNot) {
  open();
  press("Canvas/NameFlagButton");
  at("Canvas/NameCountryPanel/Card/NameField").getComponent<engine::InputField>()->setText("Zed");
  press("Canvas/NameCountryPanel/Card/Flag3");
  // Loads the scene again with OK never pressed, so what shows now comes from the store: the flag
  // was saved by its tap, the typed name was not.
  open();  // the game comes back
  EXPECT_EQ(text("Canvas/NameFlagButton/Name"), "Player");
  EXPECT_EQ(sprite("Canvas/NameFlagButton/Flag"), "flag3");
}

// An empty name is a value of its own and must not fall back to "Player". The field pointer stays
// good through both rounds because the panel is only closed and reopened, with no scene load
// between.
TEST_F(MainMenuTest, AnEmptyNameIsStoredAndShownAndTypedNamesAreNotMarkup) {
  open();
  press("Canvas/NameFlagButton");
  auto* field = at("Canvas/NameCountryPanel/Card/NameField").getComponent<engine::InputField>();
  field->setText("");
  press("Canvas/NameCountryPanel/Card/OkButton");
  EXPECT_EQ(text("Canvas/NameFlagButton/Name"), "");
  EXPECT_EQ(StaticVar_Global::getPlayersName(), "");
  press("Canvas/NameFlagButton");
  field->setText("<sprite name=\"coin\">");
  press("Canvas/NameCountryPanel/Card/OkButton");
  // With rich text off, a name that looks like a tag is drawn letter by letter instead of turning
  // into a coin picture.
  EXPECT_FALSE(at("Canvas/NameFlagButton/Name").getComponent<engine::Text>()->richText);
}

// A name is kept to what its button shows whole: typed or pasted text past 24 characters is cut
// with a word for a moment, and a longer name stored before is read cut.
TEST_F(MainMenuTest, ANameIsCutTo24CharactersTypedPastedOrStored) {
  open();
  press("Canvas/NameFlagButton");
  press("Canvas/NameCountryPanel/Card/NameField");
  auto* field = at("Canvas/NameCountryPanel/Card/NameField").getComponent<engine::InputField>();
  // Clears the field so the count starts at zero. The limit counts characters, not bytes: 18 typed
  // plus 8 pasted makes 26, so the last 2 are dropped and 24 remain, which take 31 bytes in UTF-8.
  field->setText("");
  engine::EventSystem::textInput("\u00c9lodie-Marguerite ");  // 18 characters, one of two bytes
  EXPECT_FALSE(at("Canvas/NameCountryPanel/Card/NameLimit").activeSelf());
  engine::EventSystem::textInput("\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9");  // pasted: 2 over
  EXPECT_EQ(field->text(), "\u00c9lodie-Marguerite \u00e9\u00e9\u00e9\u00e9\u00e9\u00e9");
  EXPECT_TRUE(at("Canvas/NameCountryPanel/Card/NameLimit").activeSelf());
  EXPECT_EQ(text("Canvas/NameCountryPanel/Card/NameLimit"), "A name holds up to 24 characters");
  waitSeconds(3);
  EXPECT_FALSE(at("Canvas/NameCountryPanel/Card/NameLimit").activeSelf()) << "said for a moment";
  press("Canvas/NameCountryPanel/Card/OkButton");
  EXPECT_EQ(StaticVar_Global::getPlayersName(), field->text());

  // Puts an overlong name straight into the store, past the input field, to show that reading also
  // cuts it, both for the label and for getPlayersName().
  engine::SettingsStore::instance().setString("playersName", std::string(100000, 'x'));
  open();
  EXPECT_EQ(text("Canvas/NameFlagButton/Name"), std::string(24, 'x'));
  EXPECT_EQ(StaticVar_Global::getPlayersName(), std::string(24, 'x'));
}

// The flags run from 0 to 3, so a stored 7 matches none. The button and the panel must agree on
// the fallback: flag0 is shown, and Flag0 is the one that rests as chosen.
TEST_F(MainMenuTest, ACountryNoFlagHasShowsTheFirst) {
  engine::SettingsStore::instance().setInt("playersCountry", 7);
  open();
  EXPECT_EQ(sprite("Canvas/NameFlagButton/Flag"), "flag0");
  press("Canvas/NameFlagButton");
  EXPECT_EQ(why("Canvas/NameCountryPanel/Card/Flag0"), "not interactable");
}

// 1000 - 250 = 750. No frame runs between the call and the checks, so the balance, the store and
// the label must all be up to date when addBalance returns.
TEST_F(MainMenuTest, AddBalanceTakesNegativeValuesToo) {
  open();
  at("Canvas/Wallet").getComponent<game::MainMenu_BalanceUpdate>()->addBalance(-250);
  EXPECT_EQ(StaticVar_Global::currentBalance(), 750);
  EXPECT_EQ(engine::SettingsStore::instance().getInt("savedBalance", 0), 750);
  EXPECT_EQ(text("Canvas/Wallet/Value"), "750");
}

TEST_F(MainMenuTest, LinksHelpAndTables) {
  open();
  size_t events = engine::Analytics::events().size();
  press("Canvas/WebsiteButton");
  EXPECT_EQ(engine::Analytics::events().size(), events) << "the website button logs nothing";
  press("Canvas/RateButton");
  EXPECT_EQ(lastEvent(), "MainMenu/buttonClicked=RateButton");
  // Two links: one from the website button, which logs no event, and one from the rate button,
  // which does.
  EXPECT_EQ(engine::Links::opened().size(), 2u);
  press("Canvas/HelpButton");
  EXPECT_EQ(lastEvent(), "MainMenu/buttonClicked=HelpButton");
  EXPECT_NE(text("Canvas/HelpPanel/Card/Body").find("pays its stake times the number of dice"),
            std::string::npos);
  press("Canvas/HelpPanel/Card/CloseButton");
  EXPECT_FALSE(at("Canvas/HelpPanel").activeSelf());
  press("Canvas/SlotMachineButton");
  EXPECT_EQ(lastEvent(), "MainMenu/gameModeSelection=SlotMachine");
  // The press only asks for the new scene; it is in place after the next frame, so the name is
  // checked after that.
  frames(1);
  EXPECT_EQ(World::get().scene().name(), "slotmachinescene");
  load("mainmenuscene");
  waitSeconds(0.5);  // the fade
  press("Canvas/PlayButton");
  EXPECT_EQ(lastEvent(), "MainMenu/gameModeSelection=Play");
  frames(1);
  EXPECT_EQ(World::get().scene().name(), "playscene");
  load("mainmenuscene");
  waitSeconds(0.5);
  press("Canvas/SimulateButton");
  EXPECT_EQ(lastEvent(), "MainMenu/gameModeSelection=Simulate");
  frames(1);
  EXPECT_EQ(World::get().scene().name(), "simulatescene");
}

TEST_F(MainMenuTest, AnEmptyStoreMakesTheRewardDueAndAPressStoresTwoHoursAhead) {
  open();
  EXPECT_TRUE(rewardDue());
  press("Canvas/RewardButton");
  EXPECT_EQ(lastEvent(), "MainMenu/rewardButtonClicked=PlayerRewarded");
  EXPECT_EQ(why("Canvas/RewardButton"), "not interactable") << "not pressable twice for one reward";
  auto stored = engine::SettingsStore::instance().getString("nextRewardDateAndTime", "");
  auto next = engine::LocalTime::parse(stored);
  ASSERT_TRUE(next) << stored;
  // Two hours are 7200 s. The second of tolerance allows for the time being stored as text and for
  // the clock moving on since the press.
  EXPECT_NEAR(*next - engine::LocalTime::now(), 7200, 1.0);
}

// Loading uses up a little time, so just under 30 minutes are left and the cut-down text reads
// 00:29:59. The waits add up to 1 + 0.5 + 1798 = 1799.5 s, which leaves less than a second: it
// shows 00:00:00 but is not yet due. One more second passes the 1800 and the reward is due.
TEST_F(MainMenuTest, ACountdownThirtyMinutesAheadTicksOnceASecond) {
  storeRewardAt(t0 + 30 * 60);
  load("mainmenuscene");
  EXPECT_EQ(countdown(), "00:29:59");
  EXPECT_FALSE(rewardDue());
  waitSeconds(1);
  EXPECT_EQ(countdown(), "00:29:58");
  waitSeconds(0.5);
  EXPECT_EQ(countdown(), "00:29:58") << "changes once a second";
  waitSeconds(30 * 60 - 2);
  EXPECT_EQ(countdown(), "00:00:00");
  EXPECT_FALSE(rewardDue());
  waitSeconds(1);
  EXPECT_TRUE(rewardDue()) << "due at the first check that finds no time remaining";
}

TEST_F(MainMenuTest, DueExactlyNowAndHoursWithinTheDay) {
  storeRewardAt(t0);
  open();
  EXPECT_TRUE(rewardDue()) << "no time remaining counts as due";
  storeRewardAt(engine::LocalTime::now() + 1 * 3600 + 5 * 60);
  load("mainmenuscene");
  // Of 1:05:00 a moment is gone after loading, leaving 01:04:59 and a fraction. Only hours and
  // minutes are compared, so the exact second does not matter.
  EXPECT_EQ(countdown().substr(0, 5), "01:04");
}

// A reward taken while the clock ran ahead, then the clock set right: the wait is never longer
// than one interval, and the countdown shows the time really left, which the store keeps.
TEST_F(MainMenuTest, AClockSetBackNeverLocksTheRewardForLongerThanItsInterval) {
  struct Case {
    const char* what;
    double ahead;        // seconds the stored time is ahead of now
    const char* shown;   // the countdown's hours and minutes
    double storedAhead;  // what the store holds then, ahead of now
  };
  // The interval is 7200 s. A stored time further ahead is pulled back to it, even by the 30 s of
  // the third case (7230 to 7200), and the store is rewritten. The last case, 3900 s, lies inside
  // the interval and must stay as it is.
  const Case cases[] = {
      {"four years ahead", 4 * 365.25 * 86400, "01:59", 2 * 3600},
      {"a day and two hours ahead", 26 * 3600 + 5 * 60, "01:59", 2 * 3600},
      {"just past the interval", 2 * 3600 + 30, "01:59", 2 * 3600},
      {"inside the interval", 1 * 3600 + 5 * 60, "01:04", 1 * 3600 + 5 * 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Counts from now() and not from t0, because the clock runs on from one case to the next.
    storeRewardAt(engine::LocalTime::now() + c.ahead);
    load("mainmenuscene");
    frames(2);
    EXPECT_EQ(countdown().substr(0, 5), c.shown);
    auto stored =
        engine::LocalTime::parse(engine::SettingsStore::instance().getString("nextRewardDateAndTime", ""));
    ASSERT_TRUE(stored);
    EXPECT_NEAR(*stored - engine::LocalTime::now(), c.storedAhead, 2.0);
  }
  storeRewardAt(engine::LocalTime::now() + 4 * 365.25 * 86400);
  load("mainmenuscene");
  waitSeconds(2 * 3600 + 2);
  EXPECT_TRUE(rewardDue()) << "due after one interval, not four years";
}

TEST_F(MainMenuTest, AStoredTimeThatCannotBeReadCountsAsDueAndIsLoggedOnce) {
  engine::SettingsStore::instance().setString("nextRewardDateAndTime", "23.12.2026 kl. 10");
  open();
  // Leaves time for several of the once-a-second checks, so an error logged at every check would
  // show up as more than one line.
  waitSeconds(3);
  EXPECT_TRUE(rewardDue());
  int lines = 0;
  for (auto& e : errorLines())
    lines += e.find("cannot be read") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

// Five coins of 100 land 0.12 s apart, the first 0.6 s after the press. The loop steps 90 frames,
// 1.5 s, and notes each change of the balance; two coins landing in one frame would count as one
// step and fail the count of five.
TEST_F(MainMenuTest, FiveCoinsPayFiveHundredInSavedStepsOnTime) {
  open();
  struct Step {
    double t;
    int32_t stored;
  };
  std::vector<Step> steps;
  double pressed = engine::Time::time();
  press("Canvas/RewardButton");
  int32_t last = StaticVar_Global::currentBalance();
  for (int i = 0; i < 90; ++i) {
    frames(1);
    if (StaticVar_Global::currentBalance() != last) {
      last = StaticVar_Global::currentBalance();
      steps.push_back(
          {engine::Time::time() - pressed, engine::SettingsStore::instance().getInt("savedBalance", 0)});
      EXPECT_EQ(steps.back().stored, last) << "each step is saved";
    }
  }
  ASSERT_EQ(steps.size(), 5u);
  // A coin pays on the first frame at or after its time, at 60 frames a second: 0.72 s is frame
  // 43.2, so it pays on frame 44, at 0.733 s. The small amount taken off before rounding up keeps
  // 0.6 s on frame 36 when the product comes out a hair above it.
  const double expected[] = {0.6, 0.72, 0.84, 0.96, 1.08};
  for (size_t i = 0; i < 5; ++i)
    EXPECT_NEAR(steps[i].t, std::ceil(expected[i] * 60 - 1e-6) / 60, 1e-6) << i;
  EXPECT_EQ(StaticVar_Global::currentBalance(), 1500);
  EXPECT_EQ(text("Canvas/Wallet/Value"), "1500");
}

TEST_F(MainMenuTest, LeavingDuringTheFlightStillPaysEveryCoin) {
  for (bool closeGame : {false, true}) {
    open();
    int32_t before = StaticVar_Global::currentBalance();
    // The round before stored a time two hours ahead, which would block the second press. This
    // value makes the reward due again, and the menu is reopened to read it.
    engine::SettingsStore::instance().setString("nextRewardDateAndTime", "0");
    open();
    press("Canvas/RewardButton");
    waitSeconds(0.7);  // one coin has landed
    ASSERT_EQ(StaticVar_Global::currentBalance(), before + 100);
    if (closeGame)
      World::get().shutdown();
    else
      press("Canvas/PlayButton");
    frames(1);
    EXPECT_EQ(StaticVar_Global::currentBalance(), before + 500) << (closeGame ? "closed" : "left");
    EXPECT_EQ(engine::SettingsStore::instance().getInt("savedBalance", 0), before + 500);
    // Runs well past the last coin's landing time, so a coin paid on leaving and then again on
    // landing would show.
    waitSeconds(2);
    EXPECT_EQ(StaticVar_Global::currentBalance(), before + 500) << "each coin once";
  }
}

// Fractions of a second are cut, not rounded: 1799.98 gives 29:59, not 30:00. Whole days are
// dropped: 49 hours are two days and one hour, shown as 01.
TEST(DailyReward, CountdownText) {
  EXPECT_EQ(game::MainMenu_DailyReward::hms(1 * 3600 + 5 * 60 + 9), "01:05:09");
  EXPECT_EQ(game::MainMenu_DailyReward::hms(1799.98), "00:29:59");
  EXPECT_EQ(game::MainMenu_DailyReward::hms(49 * 3600 + 1), "01:00:01");
}

// A whole-second time must survive format and parse exactly. Looking for "2030" catches a
// two-digit year, and parse must use up the whole text, so trailing words make it fail.
TEST(LocalTimeText, FourDigitYearAndSecondsRoundTrip) {
  double t = *engine::LocalTime::parse("02/28/2030 23:59:07");
  std::string s = engine::LocalTime::format(t);
  EXPECT_NE(s.find("2030"), std::string::npos);
  EXPECT_NE(s.find("59:07"), std::string::npos);
  EXPECT_EQ(engine::LocalTime::parse(s), t);
  EXPECT_FALSE(engine::LocalTime::parse("tomorrow"));
  EXPECT_FALSE(engine::LocalTime::parse("02/28/2030 23:59:07 and more"));
}

}  // namespace

namespace {

// The help has a worked turn for each table, one tap from the table's heading; closing it goes
// back to the help.
// The help is for the device it runs on: the keys with a keyboard, none on a touch screen.
TEST_F(MainMenuTest, TheHelpListsTheKeysOnlyWhereThereAreKeys) {
  for (bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "a touch screen" : "keys and a mouse");
    // Set before the menu is opened, so the help is there for the right device. Without a keyboard
    // the key list must be absent altogether, not just hidden, hence the null checks.
    engine::Platform::setTouchScreen(touch);
    open();
    press("Canvas/HelpButton");
    EXPECT_EQ(World::get().find("Canvas/HelpPanel/Card/Keys") != nullptr, !touch);
    EXPECT_EQ(World::get().find("Canvas/HelpPanel/Card/KeysHeading") != nullptr, !touch);
  }
  // Takes the override off again, since it is shared state that would outlast this test.
  engine::Platform::setTouchScreen(std::nullopt);
}

TEST_F(MainMenuTest, EachTablesWorkedExampleOpensFromTheHelpAndClosesBackToIt) {
  open();
  press("Canvas/HelpButton");
  // The paths are built from the table names: each name needs a card "HowToPlay" + name on the
  // canvas and a button "HowToPlay" + name + "Button" in the help, so a table added to kTables is
  // tested too.
  for (const char* table : game::HowToPlay::kTables) {
    SCOPED_TRACE(table);
    const std::string card = std::string("Canvas/HowToPlay") + table;
    const std::string button = "Canvas/HelpPanel/Card/HowToPlay" + std::string(table) + "Button";
    press(button);
    ASSERT_TRUE(at(card).activeSelf());
    EXPECT_GT(text(card + "/Card/Example").size(), 80u) << "a turn worked through";
    // Escape must close only the example on top. The help has to stay open, also because the next
    // round presses a button inside it.
    engine::EventSystem::key(engine::EventSystem::Key::Escape);
    EXPECT_FALSE(at(card).activeSelf());
    EXPECT_TRUE(at("Canvas/HelpPanel").activeSelf()) << "back to the help";
  }
}

}  // namespace
