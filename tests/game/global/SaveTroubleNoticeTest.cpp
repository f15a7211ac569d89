/*
 * Checks that the player is told once per process, for a limited time, when the settings store
 * cannot save. A healthy start shows nothing; the store is then reopened on a faulty file system,
 * the next scene shows the notice, and a later scene stays quiet.
 */
#include <gtest/gtest.h>

#include "engine/core/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Text.hpp"
#include "game/global/SaveTroubleNotice.hpp"
#include "support/FaultyFileSystem.hpp"
#include "support/GameFixture.hpp"

namespace {

using testing_support::FaultyFileSystem;

class SaveTroubleNoticeTest : public testing_support::GameTest {
 protected:
  void TearDown() override {
    // The fault is set through a static call and would otherwise carry over into later tests.
    FaultyFileSystem::set(FaultyFileSystem::Fault::None);
    GameTest::TearDown();
  }
  bool shown() {
    engine::GameObject* pill = engine::World::get().find("SaveTroubleNotice/Pill");
    // A missing pill and a hidden one both count as not shown.
    return pill && pill->activeInHierarchy();
  }
};

TEST_F(SaveTroubleNoticeTest, ThePlayerIsToldOnceThatProgressCannotBeSaved) {
  load("mainmenuscene");
  waitSeconds(1.5);
  EXPECT_FALSE(shown()) << "a store that saves says nothing";

  engine::SettingsStore::useFileSystem(FaultyFileSystem::kName);
  FaultyFileSystem::set(FaultyFileSystem::Fault::ReadOnlyFolder);
  engine::SettingsStore::open(dataDir);  // a start on a read-only folder
  load("playscene");
  ASSERT_TRUE(shown());
  auto* label = engine::World::get().find("SaveTroubleNotice/Pill/Label")->getComponent<engine::Text>();
  EXPECT_EQ(label->text(), "Progress cannot be saved right now");
  waitSeconds(game::SaveTroubleNotice::kShownSeconds + 0.5);
  EXPECT_FALSE(shown());
  load("mainmenuscene");
  waitSeconds(2);
  EXPECT_FALSE(shown()) << "once a process";
}

}  // namespace
