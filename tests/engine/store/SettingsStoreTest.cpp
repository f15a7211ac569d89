/*
 * Drives a settings store, kept in an SQLite file in the fixture's data folder, through reopening,
 * damage, failing disks and killed writers. A typical test saves values and lets that store go out
 * of scope, harms the files or sets a fault, clears the log, then opens a new store on the same
 * folder and checks values, log lines and kept files. Keys named to guard() are also held in a
 * second file, settings.guarded, and a seal lets the two be checked against each other. The
 * guarded keys, the file system and its fault are static settings that outlive any one store, so
 * they must be set before the store they are meant for is opened.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "engine/services/DevLog.hpp"
#include "engine/store/GuardedCopy.hpp"
#include "engine/store/SettingsStore.hpp"
#include "support/FaultyFileSystem.hpp"
#include "support/Fixture.hpp"

// Handed to posix_spawn, so that the writer child runs in this process's environment.
extern char** environ;

namespace fs = std::filesystem;
using engine::SettingsStore;

namespace {

using Fault = testing_support::FaultyFileSystem::Fault;

// The whole file as it is on disk, in binary so that nothing is translated. A file that can't be
// opened gives an empty vector, not an error.
std::vector<char> bytesOf(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}
// Runs sql on a store file directly, as damage or another program would.
void sqlOn(const fs::path& folder, const std::string& sql) {
  sqlite3* db = nullptr;
  // An ASSERT in a helper leaves only the helper: the test is marked failed, but the calling test
  // goes on to its next line.
  ASSERT_EQ(sqlite3_open((folder / "settings.db").c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}
std::string textOf(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class SettingsStoreTest : public testing_support::EngineTest {
 protected:
  // Puts back the plain file system, with no fault and no guarded keys, before the base class
  // tears down. Without this a disk-full fault or a guard list would carry over into the next
  // test's stores.
  void TearDown() override {
    testing_support::FaultyFileSystem::set(Fault::None);
    SettingsStore::useFileSystem("");
    SettingsStore::guard({});
    EngineTest::TearDown();
  }
  // A store whose wallet and open turn are guarded, holding both and a name, closed cleanly.
  void saveGuardedProgress() {
    SettingsStore::close();
    // An entry ending in a dot covers every key that begins with it: "turnJournal." takes in
    // "turnJournal.playscene". The name saved below matches neither entry, so it lives in the
    // store alone.
    SettingsStore::guard({"savedBalance", "turnJournal."});
    SettingsStore store(dataDir);
    store.setInt("savedBalance", 4321);
    store.setString("turnJournal.playscene", "1;4331;10,0,0,0,0,0;2");
    store.setString("playersName", "Mira");
  }
  // Parses the copy straight from its file and not through a store, since a store would answer
  // from its other copy if this one were bad.
  std::optional<engine::GuardedValues> secondCopy() {
    return engine::guarded::parseFile(textOf(dataDir / "settings.guarded"));
  }
  // A store file holding a wallet and a name, closed cleanly.
  void saveProgress() {
    // Unlike saveGuardedProgress, this leaves the guard list as it stands. The upgrade test needs
    // that: it saves while nothing is guarded and turns the guard on afterwards. The local store
    // closes as the function returns, so callers may read or change the file at once.
    SettingsStore::close();
    SettingsStore store(dataDir);
    store.setInt("savedBalance", 4321);
    store.setString("playersName", "Mira");
  }
  void rawSql(const std::string& sql) { sqlOn(dataDir, sql); }
  // The kept copies of damaged files, without their log side files.
  size_t damagedCopies() {
    size_t n = 0;
    for (auto& p : filesLike("settings.db.damaged-")) {
      std::string name = p.filename().string();
      if (!name.ends_with("-wal") && !name.ends_with("-shm")) ++n;
    }
    return n;
  }
  // Looks for part of a line in the errors logged since the last DevLog::clear(). Tests clear the
  // log after their set-up, so that a match can come only from the step being tested.
  bool logged(const std::string& part) {
    for (auto& l : errorLines())
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  // Matches the start of the file name, in that one folder and not below it; no folder means the
  // data folder. The folder must exist, as directory_iterator throws otherwise.
  std::vector<fs::path> filesLike(const std::string& prefix, const fs::path& folder = {}) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(folder.empty() ? dataDir : folder))
      if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    return out;
  }
};

TEST_F(SettingsStoreTest, IntegersAndTextsWithDefaultsForAbsentKeys) {
  SettingsStore store(dataDir);
  EXPECT_EQ(store.getInt("n", 7), 7);
  EXPECT_EQ(store.getString("s", "dflt"), "dflt");
  store.setInt("n", -42);
  store.setString("s", "");
  // Both kinds of quote and a whole SQL statement: the text must be stored as data and never run.
  store.setString("quote", "it's \"x\"; DROP TABLE settings;");
  EXPECT_EQ(store.getInt("n", 7), -42);
  EXPECT_EQ(store.getString("s", "dflt"), "") << "an empty text is a value, not an absent key";
  EXPECT_EQ(store.getInt("s", 5), 5) << "a text key read as an integer gives the default";
  store.setInt("n", INT32_MIN);
  EXPECT_EQ(store.getInt("n", 0), INT32_MIN);
}

TEST_F(SettingsStoreTest, ValuesSurviveReopeningWithOneRowPerKey) {
  {
    SettingsStore store(dataDir);
    // Five writes to one key: 1000 to 1004. Reopening must give 1004, the last, and not an earlier
    // row.
    for (int i = 0; i < 5; ++i)
      store.setInt("savedBalance", 1000 + i);
    store.setString("playersName", "Asha");
    store.setString("quote", "it's \"x\"; DROP TABLE settings;");
  }
  SettingsStore again(dataDir);
  EXPECT_EQ(again.getInt("savedBalance", 0), 1004);
  EXPECT_EQ(again.getString("playersName", ""), "Asha");
  EXPECT_EQ(again.getString("quote", ""), "it's \"x\"; DROP TABLE settings;");
  EXPECT_TRUE(errorLines().empty());
}

TEST_F(SettingsStoreTest, AFileOfRandomBytesIsMovedAsideAndAFreshStoreUsed) {
  SettingsStore::close();
  std::vector<char> junk(4096);
  std::mt19937 gen(3);
  // The generator's seed is fixed, so the junk is the same 4096 bytes on every run and a failure
  // can be repeated.
  for (auto& c : junk)
    c = char(gen());
  {
    std::ofstream f(dataDir / "settings.db", std::ios::binary);
    f.write(junk.data(), std::streamsize(junk.size()));
  }
  SettingsStore store(dataDir);
  EXPECT_TRUE(store.isOpen());
  EXPECT_EQ(store.getInt("savedBalance", 1000), 1000);
  store.setInt("savedBalance", 5);
  // Called before the folder is searched and before a second store opens the same file, since this
  // store is still open through both.
  store.settle();
  auto kept = filesLike("settings.db.damaged-");
  ASSERT_EQ(kept.size(), 1u);
  std::ifstream k(kept[0], std::ios::binary);
  std::vector<char> back((std::istreambuf_iterator<char>(k)), {});
  EXPECT_EQ(back, junk) << "the damaged file is kept as it was";
  EXPECT_FALSE(errorLines().empty());
  SettingsStore again(dataDir);
  EXPECT_EQ(again.getInt("savedBalance", 0), 5);
}

TEST_F(SettingsStoreTest, AnUnusableFolderLogsErrorsAndKeepsValuesInMemory) {
  std::ofstream(dataDir / "plainfile") << "x";
  fs::path bad = dataDir / "plainfile" / "data";  // cannot be made, even by root
  SettingsStore store(bad);
  EXPECT_FALSE(store.isOpen());
  // Opening must already have logged at least one error. The count is kept so that the failed
  // write below has to add a line of its own.
  size_t before = errorLines().size();
  EXPECT_GE(before, 1u);
  store.setInt("savedBalance", 77);
  EXPECT_EQ(store.getInt("savedBalance", 0), 77);
  EXPECT_GT(errorLines().size(), before) << "each failed write is an error line";
  EXPECT_EQ(store.pendingWrites(), 1u);
}

TEST_F(SettingsStoreTest, AFailedWriteIsTriedAgainWithTheNextWrite) {
  fs::path folder = dataDir / "later";
  std::ofstream(folder) << "in the way";
  SettingsStore store(folder);
  store.setInt("savedBalance", 10);
  store.setString("playersName", "Ravi");
  EXPECT_EQ(store.pendingWrites(), 2u);
  // The folder becomes usable: the next write carries the earlier ones with it.
  fs::remove(folder);
  // A plain file stood where the folder should be; with it gone the store can make the folder.
  // This third write must open the store and take the two waiting ones along, so the pending count
  // goes from 2 to 0.
  store.setInt("playersCountry", 2);
  EXPECT_TRUE(store.isOpen());
  EXPECT_EQ(store.pendingWrites(), 0u);
  SettingsStore again(folder);
  EXPECT_EQ(again.getInt("savedBalance", 0), 10);
  EXPECT_EQ(again.getString("playersName", ""), "Ravi");
  EXPECT_EQ(again.getInt("playersCountry", 0), 2);
}

// Reads the child's report lines; returns the last whole number seen.
int64_t drain(int fd, std::string& partial, int64_t last) {
  // Reads until the pipe ends, which happens only once every write end is closed: the child must
  // be dead and the parent's own end shut. Only lines with their newline count. From "12\n13\n1"
  // it returns 13 and leaves "1" in partial, so a number cut short by the kill is never taken for
  // a whole one. With no full line, the value passed in comes back.
  char buf[4096];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) {
    partial.append(buf, size_t(n));
    size_t nl;
    while ((nl = partial.find('\n')) != std::string::npos) {
      last = std::stoll(partial.substr(0, nl));
      partial.erase(0, nl + 1);
    }
  }
  return last;
}

// Killed at random moments, a writer always leaves a value it saved; with the wallet guarded, its
// second copy agrees with the store once the store is opened again, without a word in the log.
TEST_F(SettingsStoreTest, KilledWritersAlwaysLeaveAValueTheySaved) {
  SettingsStore::close();
  std::mt19937 gen(11);
  // Up to 30 ms, so that some kills land before the first write and others amid later ones.
  std::uniform_int_distribution<int> delayUs(0, 30000);
  for (bool guarded : {false, true}) {
    SCOPED_TRACE(guarded ? "guarded" : "not guarded");
    fs::path folder = dataDir / (guarded ? "guarded" : "plain");
    if (guarded) SettingsStore::guard({"savedBalance"});
    // Carried from round to round, as is the folder: each writer must go on from the value the
    // last one left, or the bounds below would not hold.
    int64_t reported = 0;
    for (int round = 0; round < 200; ++round) {
      int fds[2];
      ASSERT_EQ(pipe(fds), 0);
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      // The child's standard output becomes the pipe's write end; the read end is closed in the
      // child, which has no use for it.
      posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
      posix_spawn_file_actions_addclose(&actions, fds[0]);
      std::string dir = folder.string();
      char mode[] = "guarded";
      // A null ends the argument list, so in the unguarded run the list stops after the folder and
      // the last entry is not reached.
      char* argv[] = {const_cast<char*>(STORE_WRITER_BINARY), dir.data(), guarded ? mode : nullptr, nullptr};
      pid_t pid = 0;
      ASSERT_EQ(posix_spawn(&pid, STORE_WRITER_BINARY, &actions, nullptr, argv, environ), 0);
      posix_spawn_file_actions_destroy(&actions);
      // The parent's copy of the write end must go before drain(), or read() would wait for ever
      // for an end that never comes.
      close(fds[1]);
      std::this_thread::sleep_for(std::chrono::microseconds(delayUs(gen)));
      // SIGKILL can't be caught, so the writer gets no chance to close its store or finish a
      // write.
      kill(pid, SIGKILL);
      int status = 0;
      // Waits until the writer is really gone, its file locks with it, before the store is opened
      // here. It also reaps the child, so no zombies pile up over the rounds.
      waitpid(pid, &status, 0);
      std::string partial;
      int64_t last = drain(fds[0], partial, reported);
      close(fds[0]);
      ASSERT_GE(last, reported);
      reported = last;

      SettingsStore store(folder);
      ASSERT_TRUE(store.isOpen()) << "round " << round;
      int32_t v = store.getInt("savedBalance", 0);
      // Every reported value had been written; one more may have been written but not reported.
      ASSERT_GE(v, reported) << "round " << round;
      // With 57 the last number reported, the store may hold 57, or 58 if the kill fell between
      // the write and its report. 56 would be a lost save, and 59 a value never reached.
      ASSERT_LE(v, reported + 1) << "round " << round;
      // The next round counts from what the store holds, 58 in that example, even though 58 was
      // never reported.
      reported = v;
      if (guarded) {
        auto copy = engine::guarded::parseFile(textOf(store.guardedFile()));
        ASSERT_TRUE(copy) << "round " << round;
        auto kept = copy->values.find("savedBalance");
        // A writer killed before its first save leaves the key in neither place, which is fine. If
        // either has it, the copy must have it, and with the store's value.
        if (store.hasKey("savedBalance") || kept != copy->values.end()) {
          ASSERT_TRUE(kept != copy->values.end()) << "round " << round << ": the copy lacks the balance";
          ASSERT_EQ(kept->second, SettingsStore::Value(v)) << "round " << round;
        }
      }
    }
    EXPECT_TRUE(filesLike("settings.db.damaged-", folder).empty());
    EXPECT_TRUE(errorLines().empty());
  }
}

// A full disk or a read-only folder at start is not damage: the file stays as it is, its values
// are played with, and the first save once it is writable again keeps them.
TEST_F(SettingsStoreTest, AFullDiskOrReadOnlyFolderAtStartKeepsTheFileAndItsValues) {
  for (Fault fault : {Fault::DiskFull, Fault::ReadOnlyFolder}) {
    SCOPED_TRACE(fault == Fault::DiskFull ? "disk full" : "read-only folder");
    saveProgress();
    auto before = bytesOf(dataDir / "settings.db");
    engine::DevLog::clear();

    SettingsStore::useFileSystem(testing_support::FaultyFileSystem::kName);
    // Set before the store is opened, so that opening itself meets the fault and not just the
    // first save.
    testing_support::FaultyFileSystem::set(fault);
    {
      SettingsStore store(dataDir);
      EXPECT_EQ(store.getInt("savedBalance", 1000), 4321) << "played on with what the file holds";
      EXPECT_EQ(store.getString("playersName", "Player"), "Mira");
      // This value can live only in memory for now: the file is compared byte for byte with its
      // earlier state below.
      store.setInt("savedBalance", 4300);
      EXPECT_FALSE(store.canSave());
      EXPECT_EQ(store.getInt("savedBalance", 0), 4300);
      EXPECT_FALSE(errorLines().empty()) << "the reason is logged";
      EXPECT_TRUE(filesLike("settings.db.damaged-").empty()) << "not damage";
      EXPECT_EQ(bytesOf(dataDir / "settings.db"), before) << "nothing written over it";

      // The fault is lifted while the same store stays open, so the store has to recover by
      // itself, without being made anew.
      testing_support::FaultyFileSystem::set(Fault::None);
      store.setInt("playersCountry", 1);  // the next save opens it again and carries the wallet
      EXPECT_TRUE(store.canSave());
    }
    SettingsStore::useFileSystem("");
    SettingsStore again(dataDir);
    EXPECT_EQ(again.getInt("savedBalance", 0), 4300);
    EXPECT_EQ(again.getString("playersName", ""), "Mira") << "never overwritten with a default";
    EXPECT_EQ(again.getInt("playersCountry", 0), 1);
    // The second fault starts from an empty folder, without the country saved in this round.
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
  }
}

TEST_F(SettingsStoreTest, AFlippedByteInTheTableIsFoundAndItsValuesCarriedOver) {
  saveProgress();
  // Flip one bit of the wallet's key where the table keeps it (its index keeps it too).
  int pageSize = 0, root = 0;
  {
    sqlite3* db = nullptr;
    sqlite3_open((dataDir / "settings.db").c_str(), &db);
    sqlite3_stmt* st = nullptr;
    // Asks SQLite where the table lies: the size of a page, and the number of the table's root
    // page. With just two short rows the table fits in that one page, so the key's text must be
    // there.
    sqlite3_prepare_v2(db,
                       "SELECT (SELECT page_size FROM pragma_page_size), rootpage FROM sqlite_master "
                       "WHERE name = 'settings'",
                       -1, &st, nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    pageSize = sqlite3_column_int(st, 0);
    root = sqlite3_column_int(st, 1);
    sqlite3_finalize(st);
    sqlite3_close(db);
  }
  auto bytes = bytesOf(dataDir / "settings.db");
  // SQLite counts pages from 1, so page root starts at (root - 1) * pageSize. With pages of 4096
  // bytes and root 2, that is bytes 4096 up to 8192.
  std::string page(bytes.begin() + (root - 1) * pageSize, bytes.begin() + root * pageSize);
  size_t at = page.find("savedBalance");
  ASSERT_NE(at, std::string::npos);
  // The key's second letter: 'a' is 0x61, and 0x61 ^ 0x10 is 0x71, 'q'. The length stays the same
  // and the row still reads as a good row, so the damage shows only when the table is compared
  // with its index.
  bytes[size_t((root - 1) * pageSize) + at + 1] ^= 0x10;  // "sqvedBalance"
  std::ofstream(dataDir / "settings.db", std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));

  engine::DevLog::clear();
  SettingsStore store(dataDir);
  EXPECT_EQ(store.getInt("savedBalance", 1000), 4321) << "read back through its index";
  EXPECT_EQ(store.getString("playersName", ""), "Mira");
  ASSERT_EQ(damagedCopies(), 1u) << "a copy of the damaged file is kept";
  EXPECT_TRUE(logged("is damaged")) << testing::PrintToString(errorLines());
  EXPECT_TRUE(logged("lost: nothing"));
  SettingsStore again(dataDir);
  EXPECT_EQ(again.getInt("savedBalance", 0), 4321) << "the fresh store holds what was carried over";
}

TEST_F(SettingsStoreTest, RowsMissingPartsAreDamageAndWrongValuesReadAsDefaultsWithALine) {
  // damage tells whether a copy of the file must be kept aside. A row without a value counts as
  // damage. A row that is whole but holds the wrong thing, such as 5000000000 where the largest
  // 32-bit integer is 2147483647, only reads as the default.
  struct Case {
    const char* sql;
    bool damage;
    const char* line;
  };
  const Case cases[] = {
      {"INSERT INTO settings VALUES ('playersCountry', 0, NULL)", true, "\"playersCountry\" has no value"},
      {"INSERT INTO settings VALUES ('playersCountry', 0, 5000000000)", false, "not a 32-bit integer"},
      {"INSERT INTO settings VALUES ('playersCountry', 0, 'two')", false, "not a 32-bit integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    saveProgress();
    rawSql(c.sql);
    engine::DevLog::clear();
    {
      SettingsStore store(dataDir);
      EXPECT_EQ(store.getInt("savedBalance", 0), 4321) << "every readable value is kept";
      EXPECT_EQ(store.getInt("playersCountry", 7), 7) << "the broken value reads as its default";
      EXPECT_TRUE(logged(c.line)) << testing::PrintToString(errorLines());
      EXPECT_EQ(damagedCopies(), c.damage ? 1u : 0u);
    }
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
  }
}

TEST_F(SettingsStoreTest, AValueOfTheOtherKindReadsAsTheDefaultWithOneLine) {
  SettingsStore store(dataDir);
  store.setString("savedBalance", "lots");
  EXPECT_EQ(store.getInt("savedBalance", 1000), 1000);
  // Read twice on purpose: the second read must give the default again without adding a second
  // line to the log.
  EXPECT_EQ(store.getInt("savedBalance", 1000), 1000);
  EXPECT_EQ(errorLines().size(), 1u);
}

TEST_F(SettingsStoreTest, SeveralValuesAreWrittenInOneTransaction) {
  SettingsStore store(dataDir);
  store.setMany({{"savedBalance", 1500}, {"rewardCoinsOwed", 500}});
  store.settle();
  SettingsStore again(dataDir);
  EXPECT_EQ(again.getInt("savedBalance", 0), 1500);
  EXPECT_EQ(again.getInt("rewardCoinsOwed", 0), 500);
}

TEST_F(SettingsStoreTest, TheWriteAheadLogStaysSmall) {
  SettingsStore store(dataDir);
  for (int i = 0; i < 3000; ++i)
    store.setInt("savedBalance", i);
  std::error_code ec;
  // Measured while the store is open, since SQLite removes the log when the last connection closes
  // cleanly. If the file is missing, file_size returns the largest possible number, so a missing
  // log fails the check and does not pass as a small one.
  auto size = fs::file_size(dataDir / "settings.db-wal", ec);
  EXPECT_LE(size, 600u * 1024) << "folded back and cut down long before 4 MB";
}

// A flipped byte in either copy of the guarded values is found by its checksum, and the other
// copy is used; the damaged one is rewritten from it.
TEST_F(SettingsStoreTest, AFlippedByteInEitherCopyIsFoundAndTheOtherCopyUsed) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    const char* line;  // the log's error line
  };
  // Makes a damage step that flips one bit of the copy and leaves its length alone. The inner
  // lambda takes at by value, because it runs long after this call has returned.
  auto flipInCopy = [](size_t at) {
    return [at](const fs::path& dir) {
      std::string text = textOf(dir / "settings.guarded");
      text[at % text.size()] ^= 0x04;
      std::ofstream(dir / "settings.guarded", std::ios::binary) << text;
    };
  };
  // The changes made through SQL leave a well-formed database, so only the seal can show them.
  // 4337, for one, is 4321 with the single bit worth 16 flipped, and is as believable a balance as
  // the true one.
  const Case cases[] = {
      {"the store's wallet a bit off",
       [](const fs::path& dir) { sqlOn(dir, "UPDATE settings SET value = 4337 WHERE key = 'savedBalance'"); },
       "do not match their seal"},
      {"the store's wallet of the other sign",
       [](const fs::path& dir) {
         // -4322 is 4321 with all of its 32 bits inverted, the sign among them.
         sqlOn(dir, "UPDATE settings SET value = -4322 WHERE key = 'savedBalance'");
       },
       "do not match their seal"},
      {"a draw in the store's journal",
       [](const fs::path& dir) {
         sqlOn(dir,
               "UPDATE settings SET value = '1;4331;10,0,0,0,0,0;3' WHERE key = 'turnJournal.playscene'");
       },
       "do not match their seal"},
      {"the store's seal",
       [](const fs::path& dir) {
         // Here the values are right and only the seal is wrong. The store can't tell which of
         // them changed, so it must still turn to the second copy.
         sqlOn(dir, "UPDATE settings SET value = '3 00000000' WHERE key = 'guardSeal'");
       },
       "do not match their seal"},
      {"the store lost", [](const fs::path& dir) { fs::remove(dir / "settings.db"); }, "are missing"},
      {"the copy's header", flipInCopy(2), "second copy of the guarded values is damaged"},
      {"the copy's wallet", flipInCopy(40), "second copy of the guarded values is damaged"},
      {"the copy's checksum", flipInCopy(size_t(-3)), "second copy of the guarded values is damaged"},
      {"the copy lost", [](const fs::path& dir) { fs::remove(dir / "settings.guarded"); },
       "second copy of the guarded values is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    saveGuardedProgress();
    c.damage(dataDir);
    engine::DevLog::clear();
    {
      SettingsStore store(dataDir);
      EXPECT_EQ(store.getInt("savedBalance", 1000), 4321);
      EXPECT_EQ(store.getString("turnJournal.playscene", ""), "1;4331;10,0,0,0,0,0;2");
      EXPECT_TRUE(logged(c.line)) << testing::PrintToString(errorLines());
    }
    // Cleared so that the second opening is judged alone: if the first had merely read around the
    // damage without mending it, the same error would be logged again here.
    engine::DevLog::clear();
    {
      SettingsStore again(dataDir);
      EXPECT_EQ(again.getInt("savedBalance", 1000), 4321);
      EXPECT_TRUE(errorLines().empty())
          << "both copies sound again: " << testing::PrintToString(errorLines());
    }
    auto copy = secondCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->values.at("savedBalance"), SettingsStore::Value(4321));
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
  }
}

// Of two sound copies the newer wins: the copy when a store write failed, the store when the
// game stopped between its write and the copy's.
TEST_F(SettingsStoreTest, OfTwoSoundCopiesTheNewerWins) {
  SettingsStore::close();
  SettingsStore::guard({"savedBalance"});
  testing_support::FaultyFileSystem::set(Fault::None);  // registered
  SettingsStore::useFileSystem(testing_support::FaultyFileSystem::kName);
  {
    SettingsStore store(dataDir);
    store.setInt("savedBalance", 100);
    testing_support::FaultyFileSystem::set(Fault::DiskFull);
    store.setInt("savedBalance", 200);  // the store cannot take it; the copy does
    EXPECT_FALSE(store.canSave());
    // No write follows before the store closes, so its file goes on holding 100 while the copy
    // holds 200. The next opening has to notice that the store is the older.
    testing_support::FaultyFileSystem::set(Fault::None);
  }
  {
    SettingsStore store(dataDir);
    EXPECT_EQ(store.getInt("savedBalance", 0), 200) << "the copy, newer";
    EXPECT_TRUE(logged("are older")) << testing::PrintToString(errorLines());
    // The copy's text while it still says 200. Writing it back after 300 is saved leaves what a
    // stop between the two writes would leave: the store at 300, the copy one save behind.
    std::string older = textOf(dataDir / "settings.guarded");
    store.setInt("savedBalance", 300);
    std::ofstream(dataDir / "settings.guarded", std::ios::binary)
        << older;  // stopped before the copy's write
  }
  // Drops the "are older" line of the opening before, which would otherwise fail the check for an
  // empty log.
  engine::DevLog::clear();
  SettingsStore store(dataDir);
  EXPECT_EQ(store.getInt("savedBalance", 0), 300) << "the store, newer";
  EXPECT_TRUE(errorLines().empty()) << "a stop between the two writes is no damage";
  EXPECT_EQ(secondCopy()->values.at("savedBalance"), SettingsStore::Value(300)) << "the copy caught up";
}

// A store from before the seal reads as it is, and is sealed and copied, losing nothing.
TEST_F(SettingsStoreTest, AStoreFromBeforeTheSealIsUpgradedLosingNothing) {
  saveProgress();
  {
    SettingsStore old(dataDir);
    old.setString("turnJournal.slotmachinescene", "1;500;0,10;3,3,1");
  }
  // Guarding starts only now, after both stores above have closed, so the file on disk has guarded
  // keys but no seal.
  SettingsStore::guard({"savedBalance", "turnJournal."});
  engine::DevLog::clear();
  {
    SettingsStore store(dataDir);
    EXPECT_EQ(store.getInt("savedBalance", 0), 4321);
    EXPECT_EQ(store.getString("playersName", ""), "Mira");
    EXPECT_EQ(store.getString("turnJournal.slotmachinescene", ""), "1;500;0,10;3,3,1");
    EXPECT_TRUE(store.hasKey(SettingsStore::kSealKey));
    EXPECT_TRUE(errorLines().empty()) << testing::PrintToString(errorLines());
  }
  auto copy = secondCopy();
  ASSERT_TRUE(copy);
  // The balance and the journal. The player's name is in the store but not guarded, so it must not
  // be in the copy.
  EXPECT_EQ(copy->values.size(), 2u);
  EXPECT_EQ(copy->values.at("savedBalance"), SettingsStore::Value(4321));
  SettingsStore again(dataDir);
  EXPECT_EQ(again.getInt("savedBalance", 0), 4321);
  EXPECT_TRUE(errorLines().empty());
}

// The store's files removed while it is open (a cleaner tool, a user clearing the folder): the
// next write makes them again with every value, not only the guarded ones.
TEST_F(SettingsStoreTest, AStoreRemovedWhileOpenIsMadeAgainWithEveryValueAtTheNextWrite) {
  saveGuardedProgress();
  {
    SettingsStore store(dataDir);
    // On POSIX systems a removed file lives on, nameless, for as long as it is open. Writes to it
    // would seem to succeed and then vanish at closing, so the store has to notice that its file
    // is gone from the folder.
    for (const char* f : {"settings.db", "settings.db-wal", "settings.db-shm"})
      fs::remove(dataDir / f);
    store.setInt("playersCountry", 2);
    EXPECT_TRUE(logged("was removed while the game ran"));
  }
  // With the copy gone too, the wallet can come only from the database that was made again.
  fs::remove(dataDir / "settings.guarded");
  SettingsStore again(dataDir);
  EXPECT_EQ(again.getInt("savedBalance", 0), 4321);
  EXPECT_EQ(again.getString("playersName", ""), "Mira");
  EXPECT_EQ(again.getInt("playersCountry", 0), 2);
}

}  // namespace

namespace {
// Every byte of the store's first page (its header and its schema) flipped in turn: the store is
// either read as it is or found damaged and made fresh; never left unwritable with a usable folder.
TEST_F(SettingsStoreTest, AFlippedByteInTheHeaderOrSchemaNeverLeavesTheStoreUnwritable) {
  saveGuardedProgress();
  const auto good = bytesOf(dataDir / "settings.db");
  const std::string copy = textOf(dataDir / "settings.guarded");
  std::vector<std::string> stuck;
  for (size_t at = 0; at < std::min<size_t>(good.size(), 4096); ++at) {
    auto bytes = good;
    // Changes two bits of the byte, so it always differs from the good one. Both files are written
    // afresh on every pass, so just one byte is wrong at a time.
    bytes[at] ^= 0x21;
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
    std::ofstream(dataDir / "settings.db", std::ios::binary)
        .write(bytes.data(), std::streamsize(bytes.size()));
    std::ofstream(dataDir / "settings.guarded", std::ios::binary) << copy;
    SettingsStore store(dataDir);
    store.setInt("playersCountry", 3);
    // The wallet must be 4321 whether it was read from the store or carried over from the copy.
    // Failures are gathered and not asserted here, so that one run names every byte that goes
    // wrong.
    if (!store.canSave() || store.getInt("savedBalance", 0) != 4321)
      stuck.push_back(std::to_string(at) + ": " +
                      (errorLines().empty() ? "" : errorLines().front().substr(0, 200)));
    // Keeps the next byte's report to its own errors, as the report quotes the first line in the
    // log.
    engine::DevLog::clear();
  }
  EXPECT_TRUE(stuck.empty()) << stuck.size() << " flips left it unwritable or lost the wallet, at bytes "
                             << testing::PrintToString(stuck);
}
}  // namespace
