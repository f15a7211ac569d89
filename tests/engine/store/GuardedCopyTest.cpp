/*
 * Tests the two texts that protect a set of guarded values. fileText writes a whole set out, and
 * parseFile must return it equal or refuse it. seal makes a short text from a sequence number and
 * a checksum, and sealHolds compares it with values held elsewhere. When the seal fits, sealHolds
 * also writes its sequence into the set it was given, so the tests pass sets that start at 0.
 */
#include "engine/store/GuardedCopy.hpp"

#include <gtest/gtest.h>

namespace {

using engine::GuardedValues;
namespace guarded = engine::guarded;

// Holds an integer, a zero and a text full of separators. The seal cases below change these by
// key, so the keys must stay as they are.
GuardedValues sample() {
  GuardedValues g;
  g.sequence = 41;
  g.values["savedBalance"] = int32_t(4848);
  g.values["rewardCoinsOwed"] = int32_t(0);
  g.values["turnJournal.playscene"] = std::string("1;5000;0,10,0,0,0,0;3,1");
  return g;
}

TEST(GuardedCopyTest, TheChecksumIsCrc32) {
  // This is the standard check value of CRC-32, so another polynomial or bit order would fail
  // here.
  EXPECT_EQ(guarded::crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(guarded::crc32(""), 0u);
}

TEST(GuardedCopyTest, ValuesAtTheExtremesComeBackFromTheFileAndTheSeal) {
  GuardedValues g;
  g.sequence = INT64_MAX;
  g.values["lowest"] = INT32_MIN;
  g.values["highest"] = INT32_MAX;
  g.values["empty"] = std::string();
  // Line breaks and a line that looks like a checksum must come back as part of the value, not be
  // taken for the file's own structure.
  g.values["lines"] = std::string("a\nb\n\ntext 3\nchecksum 00000000\n");
  // The length is given because the text starts with a zero byte, where a plain literal would end.
  g.values["bytes"] = std::string("\0\xff\x01 ;\r", 6);
  g.values["long"] = std::string(100000, 'x');
  for (const GuardedValues& copy : {g, GuardedValues{}}) {
    auto back = guarded::parseFile(guarded::fileText(copy));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, copy);
    GuardedValues sealed{0, copy.values};
    EXPECT_TRUE(guarded::sealHolds(guarded::seal(copy), sealed));
    EXPECT_EQ(sealed.sequence, copy.sequence);
  }
}

TEST(GuardedCopyTest, EveryFlippedByteCutOrAddedByteOfTheFileIsFound) {
  const std::string good = guarded::fileText(sample());
  for (size_t i = 0; i < good.size(); ++i) {
    // None of the masks is zero, so the byte is different every time.
    for (unsigned char flip : {0x01, 0x10, 0x80, 0xff}) {
      std::string bad = good;
      bad[i] = char(bad[i] ^ flip);
      EXPECT_FALSE(guarded::parseFile(bad)) << "byte " << i << " ^ " << int(flip);
    }
    // Runs from the empty text to one byte short of the whole.
    EXPECT_FALSE(guarded::parseFile(good.substr(0, i))) << "cut to " << i;
  }
  EXPECT_FALSE(guarded::parseFile(good + "x"));
  EXPECT_FALSE(guarded::parseFile("x" + good));
}

TEST(GuardedCopyTest, TheSealHoldsOnlyForItsOwnValues) {
  const GuardedValues g = sample();
  const std::string seal = guarded::seal(g);
  struct Case {
    const char* what;
    void (*change)(GuardedValues&);
  };
  // 4848 ^ 16 is 4832, and -4849 is 4848 with all its bits reversed.
  const Case cases[] = {
      {"a wallet one bit off", [](GuardedValues& v) { v.values["savedBalance"] = int32_t(4848 ^ 16); }},
      {"a wallet of the other sign", [](GuardedValues& v) { v.values["savedBalance"] = int32_t(-4849); }},
      {"a draw changed", [](GuardedValues& v) { v.values["turnJournal.playscene"] = std::string("1;5000;0,10,0,0,0,0;3,2"); }},
      {"a value gone", [](GuardedValues& v) { v.values.erase("rewardCoinsOwed"); }},
      {"a value added", [](GuardedValues& v) { v.values["turnJournal.slotmachinescene"] = std::string(); }},
      {"an integer become text", [](GuardedValues& v) { v.values["rewardCoinsOwed"] = std::string("0"); }},
  };
  for (const Case& c : cases) {
    // A new copy for each case. Its sequence stays 41, so a refusal comes from the values.
    GuardedValues changed = g;
    c.change(changed);
    EXPECT_FALSE(guarded::sealHolds(seal, changed)) << c.what;
  }
  GuardedValues same{0, g.values};
  EXPECT_TRUE(guarded::sealHolds(seal, same));
  for (const char* bad : {"", "41", "41 ", "x 0badf00d", "42 " /* another sequence */}) {
    GuardedValues v{0, g.values};
    std::string text = bad;
    // Skips the three characters "41 " and puts the true checksum behind 42, which shows that the
    // checksum covers the sequence too.
    if (text == "42 ") text += seal.substr(3);
    EXPECT_FALSE(guarded::sealHolds(text, v)) << '"' << text << '"';
  }
}

}  // namespace
