/*
 * Checks the random numbers, the event file and the developer log through their static calls.
 * Chance is tested by counting many draws, by seeding twice and by scripted values. The two
 * writers are tested by reading back the files they leave in dataDir, together with the entries
 * they hold in memory. Each is opened on the folder before anything is logged and closed before
 * its file is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "engine/services/Analytics.hpp"
#include "engine/services/DevLog.hpp"
#include "engine/services/RotatingFile.hpp"
#include "engine/services/Random.hpp"
#include "support/Fixture.hpp"

using engine::Random;

namespace {

class ServicesTest : public testing_support::EngineTest {};

TEST_F(ServicesTest, IntegerRangesAreUnbiasedAndExcludeTheTop) {
  std::map<int, int> counts;
  const int n = 60000;
  for (int i = 0; i < n; ++i)
    counts[Random::range(0, 6)]++;
  // The map is sorted, so six keys with 0 first and 5 last can only be 0 to 5.
  ASSERT_EQ(counts.size(), 6u);
  EXPECT_EQ(counts.begin()->first, 0);
  EXPECT_EQ(counts.rbegin()->first, 5);
  // Each face is expected 10,000 times. A face seen 10,100 times adds 100 * 100 / 10,000 = 1 to
  // the sum.
  double chi = 0;
  for (auto& [face, c] : counts)
    chi += (c - n / 6.0) * (c - n / 6.0) / (n / 6.0);
  EXPECT_LT(chi, 20.5) << "chi-square with 5 degrees of freedom, p = 0.001";
  // An empty or reversed range gives its first bound.
  EXPECT_EQ(Random::range(4, 4), 4);
  EXPECT_EQ(Random::range(4, 2), 4);
}

TEST_F(ServicesTest, FloatRangesIncludeBothEnds) {
  // Both start well inside the range, so only draws near the ends can meet the checks below.
  float lo = 1, hi = 0;
  for (int i = 0; i < 100000; ++i) {
    float v = Random::range(-2.0f, 3.0f);
    ASSERT_GE(v, -2.0f);
    ASSERT_LE(v, 3.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  // The last 0.01 of a range 5 wide is met about once in 500 draws, or some 200 times here.
  EXPECT_LT(lo, -1.99f);
  EXPECT_GT(hi, 2.99f);
}

TEST_F(ServicesTest, UnitSphereSeedAndScript) {
  for (int i = 0; i < 1000; ++i)
    EXPECT_NEAR(engine::length(Random::onUnitSphere()), 1.0f, 1e-5);
  Random::seed(99);
  int a = Random::range(0, 1000000);
  // Made after the seed and one draw. The second generator below is made at the same point, since
  // a different number of draws before it could change its sequence.
  engine::SystemRandom sa;
  Random::seed(99);
  EXPECT_EQ(Random::range(0, 1000000), a);
  engine::SystemRandom sb;
  EXPECT_EQ(sa.next(0, 1000000), sb.next(0, 1000000)) << "a seed makes the shuffle repeatable too";
  // Calls use these in order: 3 fits, 9 comes down to 5 because the top is excluded, and -4 comes
  // up to 0.
  Random::script({3, 9, -4});
  EXPECT_EQ(Random::range(0, 6), 3);
  EXPECT_EQ(Random::range(0, 6), 5) << "scripted values are held within the range";
  EXPECT_EQ(Random::range(0, 6), 0);
}

TEST_F(ServicesTest, AnalyticsWritesOneJsonLinePerEvent) {
  engine::Analytics::openFile(dataDir);
  engine::Analytics::logEvent("PlayScene", "betAmount", int64_t(50));
  // The quotes and the line break have to be escaped, or this one event would take two lines of
  // the file.
  engine::Analytics::logEvent("MainMenu", "playersName", "a \"quoted\"\nname");
  engine::Analytics::closeFile();
  ASSERT_EQ(engine::Analytics::events().size(), 2u);
  EXPECT_EQ(engine::Analytics::describe(engine::Analytics::events()[0]), "PlayScene/betAmount=50");
  std::ifstream f(dataDir / "analytics.jsonl");
  std::string l1, l2, l3;
  std::getline(f, l1);
  std::getline(f, l2);
  EXPECT_FALSE(std::getline(f, l3));
  EXPECT_NE(l1.find(R"("event":"PlayScene","parameter":"betAmount","type":"int","value":50})"),
            std::string::npos)
      << l1;
  EXPECT_NE(l2.find(R"("type":"text","value":"a \"quoted\"\nname"})"), std::string::npos) << l2;
  // The time differs from run to run, so only the start of the line is compared.
  EXPECT_EQ(l1.rfind(R"({"time":")", 0), 0u);
}

TEST_F(ServicesTest, DevLogWritesBothLevelsToItsFile) {
  engine::DevLog::openFile(dataDir);
  engine::DevLog::info("hello");
  engine::DevLog::error("broken");
  engine::DevLog::closeFile();
  std::ifstream f(dataDir / "game.log");
  std::string a, b;
  std::getline(f, a);
  std::getline(f, b);
  EXPECT_EQ(a, "[info] hello");
  EXPECT_EQ(b, "[error] broken");
}

// The developer log and the analytics file never grow past 1 MB: each is cut, one older file
// kept, and only the most recent lines are kept in memory. A long session's worth of both.
TEST_F(ServicesTest, TheLogAndTheAnalyticsAreCutAtOneMegabyteKeepingOneOlderFile) {
  namespace fs = std::filesystem;
  engine::DevLog::openFile(dataDir);
  engine::Analytics::openFile(dataDir);
  const std::string text(200, 'x');
  // Enough to pass the cap twice, so the first older file has itself to be replaced.
  for (int i = 0; i < 12000; ++i) {  // about 2.5 MB of each
    engine::DevLog::info(std::to_string(i) + text);
    engine::Analytics::logEvent("Table", "turn", std::to_string(i) + text);
  }
  engine::DevLog::closeFile();
  engine::Analytics::closeFile();
  for (const char* name : {"game.log", "analytics.jsonl"}) {
    SCOPED_TRACE(name);
    fs::path file = dataDir / name, older = file;
    older += ".1";
    ASSERT_TRUE(fs::exists(older));
    // A file is put aside once it has reached the cap, so it may be over by the line that got it
    // there. The 512 bytes leave room for that line.
    EXPECT_LE(fs::file_size(file), engine::RotatingFile::kCap + 512);
    EXPECT_GE(fs::file_size(older), engine::RotatingFile::kCap);
    EXPECT_LE(fs::file_size(older), engine::RotatingFile::kCap + 512);
    older += ".1";
    EXPECT_FALSE(fs::exists(older)) << "one older file only";
    std::ifstream f(file);
    std::string last, line;
    while (std::getline(f, line))
      last = line;
    EXPECT_NE(last.find("11999" + text), std::string::npos) << "the newest line is in the file";
  }
  EXPECT_EQ(engine::DevLog::lines().size(), engine::DevLog::kKept);
  EXPECT_EQ(engine::DevLog::lines().back().text, "11999" + text);
  EXPECT_EQ(engine::Analytics::events().size(), engine::Analytics::kKept);
}

}  // namespace
