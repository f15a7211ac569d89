// The record of sounds played keeps the most recent only, so a long session's memory stays flat,
// and still counts every sound: the driver's "print sounds" goes on from where it left off.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.hpp"
#include "support/Fixture.hpp"

namespace {

using engine::Audio;

class PlayedRecordTest : public testing_support::EngineTest {};

TEST_F(PlayedRecordTest, KeepsTheMostRecentAndCountsThemAll) {
  const size_t total = 3 * Audio::kKept + 7;
  for (size_t i = 0; i < total; ++i)
    Audio::record("clip" + std::to_string(i), 1);
  EXPECT_EQ(Audio::played().size(), Audio::kKept);
  EXPECT_EQ(Audio::playedCount(), total);
  EXPECT_EQ(Audio::played().front().clip, "clip" + std::to_string(total - Audio::kKept));
  EXPECT_EQ(Audio::played().back().clip, "clip" + std::to_string(total - 1));
  Audio::clearPlayed();
  EXPECT_TRUE(Audio::played().empty());
  EXPECT_EQ(Audio::playedCount(), 0u);
}

}  // namespace
