// Reading a resting die's upper face from its rotation, with the die placed by hand.
#include <gtest/gtest.h>

#include "engine/store/SettingsStore.hpp"
#include "game/simulatescene/Simulate_FaceReading.hpp"
#include "game/simulatescene/Simulate_StaticVar.hpp"
#include "support/GameFixture.hpp"

namespace {

using engine::Quat;
using engine::Vec3;
using game::readUpperFace;

TEST(FaceReading, EachFaceStraightUp) {
  struct Case {
    const char* what;
    Vec3 euler;
    int face;
  };
  const Case cases[] = {
      {"+z up: itta", {-90, 0, 0}, 3},  {"-z up: paan", {90, 0, 0}, 5},  {"+y up: jhanda", {0, 0, 0}, 4},
      {"-y up: burja", {180, 0, 0}, 1}, {"+x up: chidi", {0, 0, 90}, 0}, {"-x up: hukkum", {0, 0, -90}, 2},
  };
  for (const Case& c : cases) {
    Quat q = Quat::euler(c.euler);
    EXPECT_EQ(readUpperFace(q, -7), c.face) << c.what;
    // Turning it about the vertical changes nothing.
    EXPECT_EQ(readUpperFace(Quat::euler({0, 37, 0}) * q, -7), c.face) << c.what << ", turned";
  }
}

TEST(FaceReading, WhenTwoAxesPassTheLaterOneWins) {
  // Tipped 45 degrees between +y and +x: up.y and right.y are both about 0.707.
  Quat between = Quat::euler({0, 0, 45});
  EXPECT_EQ(readUpperFace(between, 3), 0) << "right (chidi) is tested after up (jhanda)";
  // Between +z and +y: forward is tested before up, so up wins.
  EXPECT_EQ(readUpperFace(Quat::euler({-45, 0, 0}), 1), 4);
}

TEST(FaceReading, ADieOnItsCornerKeepsItsLastReading) {
  // A corner straight up: every axis is about 54.7 degrees from up (y = 0.577), none passes.
  Quat corner = Quat::angleAxis(54.7356f, {-0.70711f, 0, 0.70711f});  // (1, 1, 1) turned to straight up
  EXPECT_EQ(readUpperFace(corner, 2), 2);
  EXPECT_EQ(readUpperFace(corner, 5), 5);
}

class DiceRollerSettingsTest : public testing_support::GameTest {};

TEST_F(DiceRollerSettingsTest, StoredChoicesOutsideTheSetsReadAsTheFirst) {
  struct Case {
    int stored, dice, background;
  };
  // Three dice sets; four backgrounds.
  for (const Case& c :
       {Case{0, 0, 0}, Case{2, 2, 2}, Case{3, 0, 3}, Case{-1, 0, 0}, Case{1, 1, 1}, Case{4, 0, 0}}) {
    engine::SettingsStore::instance().setInt("choosenDice", c.stored);
    engine::SettingsStore::instance().setInt("choosenBackground", c.stored);
    EXPECT_EQ(game::Simulate_StaticVar::getChoosenDice(), c.dice) << c.stored;
    EXPECT_EQ(game::Simulate_StaticVar::getChoosenBackground(4), c.background) << c.stored;
  }
  game::Simulate_StaticVar::totalDiceOccurances() = {1, 1, 1, 1, 1, 1};
  EXPECT_FALSE(game::Simulate_StaticVar::isAtleaseOneDouble());
  game::Simulate_StaticVar::totalDiceOccurances() = {0, 2, 1, 1, 1, 1};
  EXPECT_TRUE(game::Simulate_StaticVar::isAtleaseOneDouble());
}

}  // namespace
