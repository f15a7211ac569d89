// The dice roller played as a player would: throws through the real physics with the random source
// seeded, and throws whose faces are laid down by hand once the volleys are over.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/audio/Audio.hpp"
#include "engine/render/CubeRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/services/Analytics.hpp"
#include "engine/services/Platform.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/time/Clock.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "game/pieces/QuickPlay.hpp"
#include "game/simulatescene/SimulateFixture.hpp"
#include "game/simulatescene/Simulate_DiceScript.hpp"
#include "game/simulatescene/Simulate_FaceReading.hpp"
#include "game/simulatescene/Simulate_Manager.hpp"
#include "game/simulatescene/Simulate_Tray.hpp"
#include "game/wallet/StaticVar_Global.hpp"

namespace {

using game::Simulate_StaticVar;
using State = game::Simulate_GameState;
using testing_support::SimulateTest;

// Counts exact clip names in the engine's log of played sounds. The log runs on until clearPlayed,
// so a test clears it first and then reads the count as a running total.
int countPlayed(const std::string& clip) {
  auto& p = engine::Audio::played();
  return int(std::count_if(p.begin(), p.end(), [&](auto& s) { return s.clip == clip; }));
}

// An empty log gives an empty string, so a comparison fails plainly where calling back() on an
// empty log would be undefined.
std::string lastEvent() {
  auto& e = engine::Analytics::events();
  return e.empty() ? "" : engine::Analytics::describe(e.back());
}

// Hears the hub before any of the scene's components, so nested notifications show in order.
struct StateTrace {
  // The state is what the hub holds when the call arrives, not the change that caused the call. If
  // an earlier subscriber moves the hub on from inside a notification, the outer call records the
  // newer state as well.
  struct Entry {
    State state;
    double at;
  };
  std::vector<Entry> seen;
  void heard() {
    seen.push_back({game::Simulate_GameStateManager::Instance().gameState(), engine::Time::time()});
  }
  // The hub is given this object's address, so the trace has to stay where it was built until the
  // destructor takes the same pair off again. Where it is declared decides what it hears: before
  // open() it comes ahead of the scene's components, after open() behind them.
  StateTrace() { game::Simulate_GameStateManager::Instance().subscribe({this, &StateTrace::heard}); }
  ~StateTrace() { game::Simulate_GameStateManager::Instance().unsubscribe({this, &StateTrace::heard}); }
  // Gives the time of the first entry for the state, even if it was heard more than once, and -1
  // if it was not heard at all.
  double when(State s) const {
    for (auto& e : seen)
      if (e.state == s) return e.at;
    return -1;
  }
};

// One whole throw against the clock: volleys at 0, 1.5, 3, 4.5, 6 and 7.5 s, the end of spinning
// at 9 s, then settling, 1 s of sorting, and the buttons back 1.8 s after that.
TEST_F(SimulateTest, AThrowRunsThroughEveryStateOnTime) {
  StateTrace trace;
  open();
  EXPECT_EQ(state(), State::START);
  EXPECT_FALSE(at("Canvas/GuidingText").getComponent<engine::Text>()->enabled()) << "no label at rest";
  // Drops whatever opening the scene played, so the counts below start at the press.
  engine::Audio::clearPlayed();
  double pressed = engine::Time::time();
  press("Canvas/RollButton");
  EXPECT_EQ(state(), State::SPINNING);
  EXPECT_EQ(countPlayed("die_fling"), 6) << "the first volley in the press frame";
  EXPECT_EQ(text("Canvas/GuidingText"), "Rolling");
  EXPECT_FALSE(at("Canvas/RollButton").activeSelf());
  EXPECT_EQ(lastEvent(), "SimulateScene/buttonClicked=RollButton");
  for (const char* b : {"Canvas/HomeButton", "Canvas/SettingsButton"}) {
    // An empty answer from why() means the button can be pressed; any other text is the reason it
    // can't.
    EXPECT_NE(why(b), "") << b << " takes no taps during a throw";
    EXPECT_FLOAT_EQ(at(b).getComponent<engine::Image>()->alpha(), 0.2f);
  }
  // A volley every 1.5 s, six throw sounds each.
  for (int volley = 1; volley < 6; ++volley) {
    // The wait is worked out from the press each time, so frame rounding does not add up over the
    // volleys. For volley 2 it stops at about 2.95 s with 12 sounds played, and the 0.1 s below
    // carries it past 3 s, to 18.
    waitSeconds(1.5 * volley - (engine::Time::time() - pressed) - 0.05);
    EXPECT_EQ(countPlayed("die_fling"), 6 * volley) << "before volley " << volley;
    waitSeconds(0.1);
    EXPECT_EQ(countPlayed("die_fling"), 6 * (volley + 1)) << "after volley " << volley;
  }
  engine::EventSystem::key(engine::EventSystem::Key::Escape);  // home's key does nothing either
  ASSERT_TRUE(until(State::SORTED, 20));
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "simulatescene");
  std::vector<State> order;
  for (auto& e : trace.seen)
    order.push_back(e.state);
  // Each state shows once because the trace subscribed first: it hears ALLDICESLEPT before the
  // dice do, and their readings then bring RESULTCALCULATED as a nested call.
  EXPECT_EQ(order, (std::vector<State>{State::START, State::SPINNING, State::SPINNGCOMPLETED,
                                       State::ALLDICESLEPT, State::RESULTCALCULATED, State::SORTED}));
  // The sixth volley falls at 7.5 s and its own 1.5 s gap still runs, which makes 9. The tolerance
  // is a little over one frame of 1/60 s.
  EXPECT_NEAR(trace.when(State::SPINNGCOMPLETED) - pressed, 9.0, 0.02);
  EXPECT_GT(trace.when(State::ALLDICESLEPT), trace.when(State::SPINNGCOMPLETED)) << "no face read before";
  // Exact equality holds because game time does not move on within a notification.
  EXPECT_EQ(trace.when(State::RESULTCALCULATED), trace.when(State::ALLDICESLEPT))
      << "in the same notification";
  EXPECT_NEAR(trace.when(State::SORTED) - trace.when(State::RESULTCALCULATED), 1.0, 0.02);
  EXPECT_FALSE(at("Canvas/GuidingText").getComponent<engine::Text>()->enabled());
  // Six volleys of six dice, and nothing added while they settled or were sorted.
  EXPECT_EQ(countPlayed("die_fling"), 36);

  // This and the 0.1 s wait below stand on either side of the 1.8 s mark, at about 1.75 and 1.85 s
  // after sorting.
  waitSeconds(1.75);
  EXPECT_FALSE(at("Canvas/RollButton").activeSelf()) << "not yet";
  EXPECT_NE(why("Canvas/HomeButton"), "");
  waitSeconds(0.1);
  EXPECT_EQ(why("Canvas/RollButton"), "") << "back 1.8 s after sorting";
  EXPECT_EQ(why("Canvas/HomeButton"), "");
  EXPECT_EQ(why("Canvas/SettingsButton"), "");
  EXPECT_FLOAT_EQ(at("Canvas/HomeButton").getComponent<engine::Image>()->alpha(), 0.8f);
  EXPECT_EQ(state(), State::SORTED) << "until the next press";
  // Which die went to which slot is not known after a free throw, so each slot is searched for
  // among all six dice: one must lie within a thousandth of the slot's place and have been read as
  // the face sorted there.
  for (int s = 0; s < 6; ++s) {
    engine::Vec3 slot = at("Board/Slots/Slot" + std::to_string(s)).transform().position();
    int face = Simulate_StaticVar::sortedDiceValueArray()[size_t(s)];
    bool filled = false;
    for (int i = 0; i < 6; ++i)
      filled = filled || (engine::distance(die(i).transform().position(), slot) < 1e-3f &&
                          Simulate_StaticVar::diceValueArray()[size_t(i)] == face);
    EXPECT_TRUE(filled) << "slot " << s << " holds a die showing " << face;
  }
}

// The dice are the hub's last subscribers, in their order (EveryTableTest), so the sixth reading's
// RESULTCALCULATED is the last thing the ALLDICESLEPT notification does.
TEST_F(SimulateTest, TheLastReadingsResultIsHeardAsItsOwnCallAndTheOuterOne) {
  // The scene has to be open before the trace is made, the reverse of the timing test, or the
  // trace would stand ahead of the dice and hear the result once.
  open();
  StateTrace trace;  // subscribed last, after the dice
  throwWith({0, 1, 2, 3, 4, 5});
  int results = 0;
  for (auto& e : trace.seen)
    results += e.state == State::RESULTCALCULATED;
  // The sixth reading sets RESULTCALCULATED, and the nested call records it. The outer
  // ALLDICESLEPT call then reaches the trace, which asks the hub and finds RESULTCALCULATED again.
  EXPECT_EQ(results, 2) << "its own call and the outer ALLDICESLEPT call reading the state after it";
}

// One throw laid down by hand and what must come of it. The first two arrays of faces differ in
// their index: faces goes by die, sorted by slot.
struct SortCase {
  const char* name;
  std::array<int, 6> faces;
  std::array<int, 6> sorted;
  // Indexed by die, giving its slot; dice with equal faces keep their own order. For faces 3 0 3 5
  // 0 3 the zeros are dice 1 and 4, in slots 0 and 1, the threes are dice 0, 2 and 5, in slots 2
  // to 4, and the five is die 3, in slot 5.
  std::array<int, 6> slotOfDie;
  // Indexed by slot, not by die: true where the face in that slot is on at least one other die. An
  // empty initialiser leaves all six false.
  std::array<bool, 6> borders;
  const char* sound;
};

TEST_F(SimulateTest, TheDiceAreSortedByFaceAndDoublesAreFramed) {
  const SortCase cases[] = {
      {"two faces twice or more",
       {3, 0, 3, 5, 0, 3},
       {0, 0, 3, 3, 3, 5},
       {2, 0, 3, 5, 1, 4},
       {true, true, true, true, true, false},
       "doubles_chime"},
      {"six different", {5, 3, 1, 0, 4, 2}, {0, 1, 2, 3, 4, 5}, {5, 3, 1, 0, 4, 2}, {}, "lost"},
      {"six equal",
       {4, 4, 4, 4, 4, 4},
       {4, 4, 4, 4, 4, 4},
       {0, 1, 2, 3, 4, 5},
       {true, true, true, true, true, true},
       "doubles_chime"},
  };
  // The scene is opened once for all the cases, so each later case also shows that nothing is left
  // over from the throw before it.
  open();
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Audio::clearPlayed();
    throwWith(c.faces);
    EXPECT_EQ(Simulate_StaticVar::diceValueArray(), c.faces);
    EXPECT_EQ(Simulate_StaticVar::sortedDiceValueArray(), c.sorted);
    EXPECT_EQ(Simulate_StaticVar::isAtleaseOneDouble(), std::string(c.sound) == "doubles_chime");
    for (int d = 0; d < 6; ++d) {
      engine::Vec3 slot =
          at("Board/Slots/Slot" + std::to_string(c.slotOfDie[size_t(d)])).transform().position();
      // The place is compared with the slot worked out by hand, so a sort that swapped two equal
      // dice would fail here although the sorted faces were right.
      EXPECT_LT(engine::distance(die(d).transform().position(), slot), 1e-3f) << "die " << d;
      // The sorting move turns a die about the vertical only.
      EXPECT_EQ(game::readUpperFace(die(d).transform().rotation(), -1), c.faces[size_t(d)]) << "die " << d;
    }
    for (int i = 0; i < 6; ++i) {
      engine::GameObject& border = at("DiceBorder" + std::to_string(i));
      EXPECT_EQ(border.activeSelf(), c.borders[size_t(i)]) << "border " << i;
      // The colour follows the face sorted into the slot, and it is checked on hidden borders too.
      EXPECT_EQ(border.getComponent<engine::SpriteRenderer>()->color(),
                game::StaticVar_Global::diceBorderColors()[size_t(c.sorted[size_t(i)])])
          << "border " << i;
    }
    EXPECT_EQ(countPlayed(c.sound), 1);
    // With the line above, a sum of one means the other clip stayed silent.
    EXPECT_EQ(countPlayed("doubles_chime") + countPlayed("lost"), 1);
    // Past the 1.8 s after which the roll button takes a press again.
    waitSeconds(1.9);
    press("Canvas/RollButton");
    for (int i = 0; i < 6; ++i)
      EXPECT_FALSE(at("DiceBorder" + std::to_string(i)).activeSelf()) << "hidden from the next press";
    ASSERT_TRUE(until(State::SORTED, 20));  // let that throw finish before the next case
    waitSeconds(1.9);
  }
}

// In its slot every die stands square with the symbol on top upright to the player: its top
// points away from the player (+z, the top of the screen), whatever way the die came to rest.
TEST_F(SimulateTest, SortedDiceShowTheirSymbolsUpright) {
  open();
  press("Canvas/RollButton");
  ASSERT_TRUE(until(State::SPINNGCOMPLETED));
  for (int i = 0; i < 6; ++i) {  // each face up, each turned its own way about the vertical
    // The turns are 37, 98, 159, 220, 281 and 342 degrees, none a multiple of 90, so no die is
    // already square. The yaw stands on the left so that it acts after faceUp and about the
    // world's vertical, which keeps the chosen face on top.
    engine::Quat yaw = engine::Quat::angleAxis(37.0f + 61.0f * float(i), {0, 1, 0});
    body(i).teleport({-3.75f + 1.5f * float(i), 0.7f, 5}, yaw * faceUp(i));
    body(i).sleep();
  }
  ASSERT_TRUE(until(State::SORTED, 5));
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE("die " + std::to_string(i));
    engine::Quat r = die(i).transform().rotation();
    // Stays zero if no side points up to within 0.99, and the assertion below then stops the test,
    // since a zero vector has no height.
    engine::Vec3 top{};
    for (engine::Vec3 n : engine::CubeRenderer::kNormals)
      if ((r * n).y > 0.99f) top = n;
    ASSERT_GT((r * top).y, 0.99f) << "square to the board";
    // pictureUp answers in the die's own axes, so the die's rotation carries it into the world,
    // where +z is the top of the screen.
    engine::Vec3 up = r * engine::CubeRenderer::pictureUp(top);
    EXPECT_NEAR(up.z, 1, 1e-3) << "the symbol's top towards the top of the screen";
    EXPECT_EQ(Simulate_StaticVar::diceValueArray()[size_t(i)], i) << "the same face on top";
  }
}

// Once sorted, a line says what was thrown: the faces on two or more dice with their count, then
// the single ones, each in face order; it goes with the next throw.
TEST_F(SimulateTest, ALineSaysWhatWasThrownUntilTheNextThrow) {
  struct Case {
    std::array<int, 6> dice;
    const char* said;
  };
  const Case cases[] = {
      {{4, 0, 3, 0, 5, 4}, "2 \u00d7 club, 2 \u00d7 flag, diamond, heart"},
      {{0, 1, 2, 3, 4, 5}, "club, crown, spade, diamond, flag, heart"},
      {{2, 2, 2, 2, 2, 2}, "6 \u00d7 spade"},
      {{5, 1, 1, 1, 3, 3}, "3 \u00d7 crown, 2 \u00d7 diamond, heart"},
  };
  // The wording is checked straight from the function, without a throw. In 4 0 3 0 5 4 the flag
  // (4) comes before the diamond (3), because faces on several dice go ahead of single ones.
  for (const Case& c : cases)
    EXPECT_EQ(game::Simulate_Manager::thrownLine(c.dice), c.said);

  open();
  EXPECT_FALSE(at("Canvas/GuidingText/Thrown").activeSelf()) << "nothing thrown yet";
  press("Canvas/RollButton");
  ASSERT_TRUE(until(State::SPINNGCOMPLETED));
  for (int i = 0; i < 6; ++i) {
    // Die i shows face i, so the expected line names all six faces in face order, without counts.
    body(i).teleport({-3.75f + 1.5f * float(i), 0.7f, 5}, faceUp(i));
    body(i).sleep();
  }
  ASSERT_TRUE(until(State::SORTED, 5));
  EXPECT_TRUE(at("Canvas/GuidingText/Thrown").activeSelf());
  EXPECT_EQ(text("Canvas/GuidingText/Thrown"), "club, crown, spade, diamond, flag, heart");
  // Stops as soon as the button is back; the five seconds only bound the wait.
  for (int i = 0; i < 60 * 5 && !at("Canvas/RollButton").activeSelf(); ++i)
    frames(1);
  frames(1);
  press("Canvas/RollButton");
  EXPECT_FALSE(at("Canvas/GuidingText/Thrown").activeSelf()) << "gone with the next throw";
}

// Quick roll: one volley, and the dice settle, are read, sorted and framed as ever, the roll
// button back within 4 s of the press in game time over many seeded throws; the switch is kept.
// SIXDICE_ROLLS sets how many throws (the suite's 40; the figures in the note came from 200).
TEST_F(SimulateTest, AQuickRollIsBackWithinFourSecondsAndPlaysAsEver) {
  const char* asked = std::getenv("SIXDICE_ROLLS");
  // atoi gives 0 for text that is no number, so that, zero and negative values all fall back to
  // 40.
  const int throws = asked && std::atoi(asked) > 0 ? std::atoi(asked) : 40;
  // Plays one throw in a newly opened scene and returns the game time from the press until the
  // roll button is back. If it does not come back, the loop ends after 1800 frames and the 30 s
  // returned breaks the limit below.
  auto seconds = [&](bool quick, uint64_t seed) {
    // Set before the scene opens, so the whole throw runs under the one setting.
    game::QuickRoll::setOn(quick);
    open(1080, 1920, seed);
    waitSeconds(0.2);
    press("Canvas/RollButton");
    int frame = 0;
    for (; frame < 60 * 30 && !at("Canvas/RollButton").activeSelf(); ++frame)
      frames(1);
    EXPECT_EQ(state(), State::SORTED);
    return frame / 60.0;
  };
  std::vector<double> quick, plain;
  for (int i = 0; i < throws; ++i)
    quick.push_back(seconds(true, uint64_t(1000 + i)));
  // The same first seeds as the quick rolls, but only three throws, since each takes over nine
  // seconds of game time.
  for (int i = 0; i < 3; ++i)
    plain.push_back(seconds(false, uint64_t(1000 + i)));
  // Sorted so that back() is the longest and the middle entry the median; plain is left in seed
  // order, so plain[0] is the throw of seed 1000.
  std::sort(quick.begin(), quick.end());
  std::printf("[ figures  ] quick roll over %d throws: median %.2f s, longest %.2f s; plain %.2f s\n", throws,
              quick[quick.size() / 2], quick.back(), plain[0]);
  EXPECT_LT(quick.back(), 4.0) << "every quick roll back within 4 s";
  EXPECT_GT(plain[0], 9.0) << "without it, six volleys as ever";
  // The last throws were plain, so the store holds 0. The default of -1 would show that nothing
  // had been written.
  EXPECT_EQ(engine::SettingsStore::instance().getInt("quickRoll", -1), 0) << "kept in the store";
}

TEST_F(SimulateTest, ADieOnItsCornerKeepsItsLastReading) {
  open();
  // Planted before the throw as the last reading. The other five dice are laid with face 0 up, so
  // a 4 in the result can only have come from here.
  die(2).getComponent<game::Simulate_DiceScript>()->diceValue = 4;
  press("Canvas/RollButton");
  ASSERT_TRUE(until(State::SPINNGCOMPLETED));
  // Stands the die on a corner: the 45 degrees about x raise an edge, and the turn about z brings
  // one end of it straight up. Each axis is then about 54.7 degrees off the vertical, its height
  // 0.577 up or down, too far for any face to be read.
  engine::Quat corner =
      engine::Quat::angleAxis(-35.26439f, {0, 0, 1}) * engine::Quat::angleAxis(45, {1, 0, 0});
  for (int i = 0; i < 6; ++i) {
    body(i).teleport({-3.75f + 1.5f * float(i), 0.5f, 5}, i == 2 ? corner : faceUp(0));
    body(i).sleep();
  }
  ASSERT_TRUE(until(State::SORTED, 5));
  EXPECT_EQ(Simulate_StaticVar::diceValueArray(), (std::array<int, 6>{0, 0, 4, 0, 0, 0}));
}

// A die kept moving (as one caught between two others might be) does not hold the throw for ever.
TEST_F(SimulateTest, AThrowThatWillNotSettleIsStoppedAfterFiveSeconds) {
  StateTrace trace;
  open();
  press("Canvas/RollButton");
  ASSERT_TRUE(until(State::SPINNGCOMPLETED));
  // The limit of 8 s ends the loop even if the throw is not stopped, so the test fails at the
  // check below and does not hang.
  while (state() == State::SPINNGCOMPLETED && engine::Time::time() - trace.when(State::SPINNGCOMPLETED) < 8) {
    // Done afresh every frame, because the physics would otherwise let the die fall and go to
    // sleep, and the throw would end by settling.
    body(3).teleport({0, 1.6f, 0}, faceUp(1));  // propped high, and never still
    body(3).setAngularVelocity({0, 3, 0});
    frames(1);
  }
  // Three frames of tolerance around the five seconds.
  EXPECT_NEAR(trace.when(State::ALLDICESLEPT) - trace.when(State::SPINNGCOMPLETED), 5.0, 0.05);
  EXPECT_LE(die(3).transform().position().y, game::Simulate_Tray::kPutDownHeight + 1e-4f) << "put down first";
  ASSERT_TRUE(until(State::SORTED, 2));
}

TEST_F(SimulateTest, ThrownDiceComeToRestOnTheBoardInsideTheTray) {
  open();
  for (int t = 0; t < 3; ++t) {
    press("Canvas/RollButton");
    ASSERT_TRUE(until(State::SPINNGCOMPLETED));
    // The dice are looked at here, before sorting carries them off to their slots. The 3 s are
    // shorter than the five-second stop, so a throw ended by that stop fails.
    ASSERT_TRUE(until(State::RESULTCALCULATED, 3)) << "throw " << t;
    for (int i = 0; i < 6; ++i) {
      engine::Vec3 p = die(i).transform().position();
      EXPECT_LT(p.y, game::Simulate_Tray::kPutDownHeight) << "throw " << t << " die " << i;
      EXPECT_LT(std::abs(p.x), game::Simulate_Tray::kWidth / 2);
      EXPECT_LT(std::abs(p.z), game::Simulate_Tray::kDepth / 2);
      // The fallback of -1 matches no stored face, so a die leaning between faces can't pass by
      // keeping its last reading.
      EXPECT_EQ(game::readUpperFace(die(i).transform().rotation(), -1),
                Simulate_StaticVar::diceValueArray()[size_t(i)])
          << "a resting die shows one face plainly";
    }
    ASSERT_TRUE(until(State::SORTED, 2));
    waitSeconds(1.9);
  }
}

TEST_F(SimulateTest, TheDiceStartSquareInTheirSlotsWithARandomFaceUpRight) {
  open();
  EXPECT_EQ(engine::Display::sleepTimeout(), engine::Display::kNeverSleep) << "the screen stays awake";
  // Opening again with another seed builds the scene anew, so the start is checked for three
  // different draws of faces.
  for (uint64_t seed : {1u, 2u, 3u}) {
    open(1080, 1920, seed);
    for (int i = 0; i < 6; ++i) {
      engine::Transform& t = die(i).transform();
      EXPECT_LT(
          engine::distance(t.position(), at("Board/Slots/Slot" + std::to_string(i)).transform().position()),
          1e-4f);
      EXPECT_NE(game::readUpperFace(t.rotation(), -1), -1) << "a face straight up";
      // Square to the board: each axis lies along a world axis.
      for (engine::Vec3 axis : {engine::Vec3{1, 0, 0}, engine::Vec3{0, 1, 0}, engine::Vec3{0, 0, 1}}) {
        engine::Vec3 a = t.rotation() * axis;
        // A rotated unit axis has one component of size 1 only when it lies along a world axis.
        // The sign is dropped, since it may point either way.
        float largest = std::max({std::abs(a.x), std::abs(a.y), std::abs(a.z)});
        EXPECT_NEAR(largest, 1, 1e-4f);
      }
      // Its symbol upright to the player from the first start, as a sorted die's.
      engine::Vec3 top{};
      for (engine::Vec3 n : engine::CubeRenderer::kNormals)
        if ((t.rotation() * n).y > 0.99f) top = n;
      EXPECT_NEAR((t.rotation() * engine::CubeRenderer::pictureUp(top)).z, 1, 1e-3) << "die " << i;
      // The dice count as asleep before the first throw.
      EXPECT_TRUE(Simulate_StaticVar::isSleepingDice()[size_t(i)]);
    }
  }
}

TEST_F(SimulateTest, TheStoredChoicesPickTheDiceAndTheBackground) {
  struct Case {
    int dice, background;
    const char* face;  // the +y picture of the set built
    const char* sprite;
  };
  // The sets run from 0 to 2 and the backgrounds from 0 to 3. The first row takes the last of each
  // and the third is one past both; that row and the two below it read as the first choice.
  const Case cases[] = {{2, 3, "night_jhanda", "roller_wood"},
                        {1, 1, "ruby_jhanda", "roller_blue"},
                        {3, 4, "jhanda", "roller_green"},
                        {-1, -1, "jhanda", "roller_green"},
                        {2147483647, 99, "jhanda", "roller_green"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dice) + " / " + std::to_string(c.background));
    // Stored before the scene opens, because the dice and the background are picked when it is
    // built.
    engine::SettingsStore::instance().setInt("choosenDice", c.dice);
    engine::SettingsStore::instance().setInt("choosenBackground", c.background);
    open();
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(die(i).getComponent<engine::CubeRenderer>()->faceSprites[engine::CubeRenderer::PlusY],
                c.face);
    EXPECT_EQ(at("Board/Background").getComponent<engine::SpriteRenderer>()->sprite(), c.sprite);
  }
}

TEST_F(SimulateTest, TheSettingsPanelOpensOnTheDicePageMarkingTheStoredChoices) {
  // Nothing has been chosen yet, so the first dice set and the first background are the ones
  // marked.
  open();
  EXPECT_FALSE(at("Canvas/SettingsPanel").activeSelf());
  press("Canvas/SettingsButton");
  EXPECT_EQ(lastEvent(), "SimulateScene/buttonClicked=SettingsButton");
  const std::string card = "Canvas/SettingsPanel/Card/";
  EXPECT_TRUE(at("Canvas/SettingsPanel").activeSelf());
  EXPECT_TRUE(at(card + "DicePage").activeSelf());
  EXPECT_FALSE(at(card + "BackgroundPage").activeSelf());
  EXPECT_NE(why(card + "DiceTab"), "") << "the current tab";
  EXPECT_EQ(why(card + "BackgroundTab"), "");
  EXPECT_EQ(at(card + "BackgroundTab").getComponent<engine::Image>()->color(),
            (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  // An option's mark is its opacity: 1 for the chosen one, 0.2 for the others. The preview inside
  // is an image of its own and has to fade with it, hence the second helper.
  auto alpha = [&](const std::string& option) {
    return at(card + option).getComponent<engine::Image>()->alpha();
  };
  auto previewAlpha = [&](const std::string& option) {
    return at(card + option + "/Preview").getComponent<engine::Image>()->alpha();
  };
  EXPECT_FLOAT_EQ(alpha("DicePage/Dice0"), 1);
  EXPECT_FLOAT_EQ(previewAlpha("DicePage/Dice0"), 1);
  EXPECT_FLOAT_EQ(alpha("DicePage/Dice1"), 0.2f);
  EXPECT_FLOAT_EQ(previewAlpha("DicePage/Dice2"), 0.2f);

  press(card + "DicePage/Dice1");
  EXPECT_EQ(lastEvent(), "SimulateScene/settingsPanel=dice1");
  EXPECT_EQ(engine::SettingsStore::instance().getInt("choosenDice", -1), 1);
  EXPECT_FLOAT_EQ(alpha("DicePage/Dice1"), 1) << "marked at once";
  EXPECT_FLOAT_EQ(alpha("DicePage/Dice0"), 0.2f);
  EXPECT_EQ(die(0).getComponent<engine::CubeRenderer>()->faceSprites[0], "jhanda") << "the board waits";
  // The count is taken before the second press, as the event's text is the same both times and
  // lastEvent alone could not show that another was logged.
  size_t events = engine::Analytics::events().size();
  press(card + "DicePage/Dice1");  // the chosen one again: logged and saved, nothing else
  EXPECT_EQ(engine::Analytics::events().size(), events + 1);
  EXPECT_EQ(lastEvent(), "SimulateScene/settingsPanel=dice1");
  EXPECT_FLOAT_EQ(alpha("DicePage/Dice1"), 1);

  press(card + "BackgroundTab");
  EXPECT_EQ(engine::Analytics::events().size(), events + 1) << "tabs log nothing";
  EXPECT_FALSE(at(card + "DicePage").activeSelf());
  EXPECT_NE(why(card + "BackgroundTab"), "");
  EXPECT_FLOAT_EQ(alpha("BackgroundPage/Background0"), 1);
  EXPECT_FLOAT_EQ(previewAlpha("BackgroundPage/Background3"), 0.2f);
  press(card + "BackgroundPage/Background2");
  EXPECT_EQ(lastEvent(), "SimulateScene/settingsPanel=background2");
  EXPECT_FLOAT_EQ(alpha("BackgroundPage/Background2"), 1);
  EXPECT_FLOAT_EQ(alpha("BackgroundPage/Background0"), 0.2f);

  press(card + "CloseButton");
  EXPECT_EQ(lastEvent(), "SimulateScene/settingsPanel=Closed");
  // Closing loads the scene again, and the frames let that happen. Objects are looked up afresh by
  // path afterwards, since those of the old scene are gone.
  frames(2);
  EXPECT_EQ(state(), State::START);
  EXPECT_FALSE(at("Canvas/SettingsPanel").activeSelf()) << "closed in the reloaded scene";
  EXPECT_EQ(die(0).getComponent<engine::CubeRenderer>()->faceSprites[0], "ruby_jhanda");
  EXPECT_EQ(at("Board/Background").getComponent<engine::SpriteRenderer>()->sprite(), "roller_red");
  press("Canvas/SettingsButton");
  // The panel was closed on its background page, so this also shows that the page is not
  // remembered.
  EXPECT_TRUE(at(card + "DicePage").activeSelf()) << "it always opens on the dice page";
  EXPECT_FLOAT_EQ(alpha("DicePage/Dice1"), 1);
}

TEST_F(SimulateTest, ClosingThePanelWithoutAChoiceStillReloadsTheRoller) {
  open();
  // Three pairs frame all six dice and leave the state at SORTED, so START and the hidden borders
  // below can only come from a reload.
  throwWith({1, 1, 2, 2, 3, 3});
  // The settings button, too, takes no taps until 1.8 s after sorting.
  waitSeconds(1.9);
  // Kept only to compare addresses. It must not be followed after the reload, when the die it
  // pointed to is gone.
  engine::GameObject* before = &die(0);
  press("Canvas/SettingsButton");
  press("Canvas/SettingsPanel/Card/CloseButton");
  EXPECT_EQ(lastEvent(), "SimulateScene/settingsPanel=Closed");
  frames(2);
  EXPECT_EQ(state(), State::START);
  EXPECT_NE(&die(0), before) << "a new scene";
  for (int i = 0; i < 6; ++i)
    EXPECT_FALSE(at("DiceBorder" + std::to_string(i)).activeSelf());
  EXPECT_EQ(why("Canvas/RollButton"), "");
}

}  // namespace
