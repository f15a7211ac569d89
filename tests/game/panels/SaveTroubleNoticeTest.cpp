/*
 * Checks that the player hears about storage trouble through one on-screen pill. The first test
 * reopens the settings store on a read-only folder and expects a single message per process. The
 * second saves a wallet, damages the store's file on disk, restarts on the same folder and
 * compares both the message and the balance. The injected fault outlives a fixture object, so
 * teardown has to clear it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/base/ProcessState.hpp"
#include "engine/core/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Text.hpp"
#include "game/panels/SaveTroubleNotice.hpp"
#include "game/wallet/SaveTrouble.hpp"
#include "game/wallet/StaticVar_Global.hpp"
#include "support/FaultyFileSystem.hpp"
#include "support/GameFixture.hpp"

namespace {

using testing_support::FaultyFileSystem;

class SaveTroubleNoticeTest : public testing_support::GameTest {
 protected:
  void TearDown() override {
    // Cleared before the base teardown, so neither that nor a later test runs with the fault still
    // set.
    FaultyFileSystem::set(FaultyFileSystem::Fault::None);
    GameTest::TearDown();
  }
  // A pill that does not exist and one that is hidden both count as not shown.
  bool shown() {
    engine::GameObject* pill = engine::World::get().find("SaveTroubleNotice/Pill");
    return pill && pill->activeInHierarchy();
  }
};

TEST_F(SaveTroubleNoticeTest, ThePlayerIsToldOnceThatProgressCannotBeSaved) {
  load("mainmenuscene");
  waitSeconds(1.5);
  EXPECT_FALSE(shown()) << "a store that saves says nothing";

  engine::SettingsStore::useFileSystem(FaultyFileSystem::kName);
  // The fault has to be set before the store opens, because the open is what must meet the
  // read-only folder.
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

// Saved progress found damaged at the start: the player is told once, over the first scene,
// whether the wallet was recovered (from what the store still reads, or its second copy).
TEST_F(SaveTroubleNoticeTest, ThePlayerIsToldWhatWasKeptOfADamagedStore) {
  namespace fs = std::filesystem;
  const std::string recovered = "Saved progress was damaged: your wallet of 4,848 was recovered";
  const std::string lost =
      "Saved progress was damaged and could not be recovered; a fresh wallet of 1000 was started";
  // Reads the whole file, lets the callback edit the bytes in place, then writes them back over
  // the old content.
  auto overwrite = [](const fs::path& file, auto change) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    in.close();
    change(bytes);
    std::ofstream(file, std::ios::binary) << bytes;
  };
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    bool keepCopy;
    std::string told;  // empty: nothing
  };
  const Case cases[] = {
      {"random bytes",
       [&](const fs::path& f) {
         overwrite(f, [](std::string& b) {
           // Multiplying by 7 and adding 3 changes every byte value: 0 becomes 3, 1 becomes 10.
           for (auto& c : b)
             c = char(c * 7 + 3);
         });
       },
       true, recovered},
      {"random bytes, no second copy",
       [&](const fs::path& f) {
         overwrite(f, [](std::string& b) {
           for (auto& c : b)
             c = char(c * 7 + 3);
         });
       },
       false, lost},
      {"cut to nothing", [](const fs::path& f) { std::ofstream(f, std::ios::trunc); }, true, recovered},
      {"cut to nothing, no second copy", [](const fs::path& f) { std::ofstream(f, std::ios::trunc); }, false,
       lost},
      {"its header's format flipped",
       [&](const fs::path& f) { overwrite(f, [](std::string& b) { b[18] ^= 0x21; }); }, true, recovered},
      {"removed", [](const fs::path& f) { fs::remove(f); }, true, recovered},
      {"sound", [](const fs::path&) {}, true, ""},
      {"sound, the second copy lost", [](const fs::path&) {}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshGame();
    game::StaticVar_Global::changeBalance(3848);
    // Closed first, so the damage is done to a file the store no longer has open.
    engine::SettingsStore::close();
    c.damage(dataDir / "settings.db");
    if (!c.keepCopy) fs::remove(dataDir / "settings.guarded");
    // The next start, on the same folder.
    engine::World::resetForTests();
    engine::ProcessState::reset();
    engine::SettingsStore::open(dataDir);
    game::registerScenes();
    game::SaveTrouble::tellWhatTheStoreFound();
    load("mainmenuscene");
    frames(2);
    auto* label = engine::World::get().find("SaveTroubleNotice/Pill/Label");
    // The label is read only while the pill shows, since it may be null otherwise; silence
    // compares as an empty string.
    EXPECT_EQ(shown() ? label->getComponent<engine::Text>()->text() : "", c.told);
    // The 4848 is the starting 1000 plus 3848; only the unrecoverable cases fall back to 1000.
    EXPECT_EQ(game::StaticVar_Global::currentBalance(), c.told == lost ? 1000 : 4848);
    // Empties the folder so that no file of this case reaches the next one.
    for (auto& e : fs::directory_iterator(dataDir))
      fs::remove_all(e.path());
  }
}

}  // namespace
