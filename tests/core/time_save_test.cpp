/*
 * Tests saving a point in time in the preferences and measuring how long ago it was. The fixture
 * supplies a fixed start time, a zone offset that tests can change and a preference store in a
 * directory of its own. The last test calls the encoding directly, without a world.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/game_context.hpp"
#include "core/get_set_time_save.hpp"
#include "core/player_prefs.hpp"
#include "engine/prefs/pref_store.hpp"

namespace {

struct TimeSaveFixture : ::testing::Test {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("gt_time_save_test_" + std::to_string(::getpid()));
  eng::World world;
  std::unique_ptr<eng::PrefStore> prefs;
  int offsetMinutes = 420;  // the player's zone, changed by the tests
  TimeSaveFixture() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    prefs = std::make_unique<eng::PrefStore>(dir / "prefs.json");
    world.CreateScene("Test");
    world.Provide(prefs.get());
    world.GetClock().SetStartUtcMillis(1'767'000'000'000);
    // The lambda reads the member on each call, so a test changes the zone by assigning
    // offsetMinutes.
    world.GetClock().SetLocalOffset([this](int64_t) { return offsetMinutes; });
    GameContext::Set(&world);
  }
  ~TimeSaveFixture() override {
    GameContext::Set(nullptr);
    std::filesystem::remove_all(dir);
  }
};

TEST_F(TimeSaveFixture, NeverWrittenReadsAsTheFirstDay) {
  EXPECT_EQ(GetSetTimeSave::GetTime("missing").ticks, 0);
  // The right side is 2000 years of 365 days, about 63.1 billion seconds; an unset time counts
  // from tick 0 and lies further back.
  EXPECT_GT(GetSetTimeSave::GetTimeToNow("missing"), 2000.0 * 365 * 24 * 3600);
}

TEST_F(TimeSaveFixture, StoredLocalTimesBeginWithMinusAndMeasureTrueElapsedTime) {
  GetSetTimeSave::SetTime("t");
  EXPECT_EQ(PlayerPrefs::GetString("t")[0], '-');
  EXPECT_NEAR(GetSetTimeSave::GetTimeToNow("t"), 0, 1e-6);
  // Two minutes pass and the player flies two zones west: the span is still two minutes.
  for (int i = 0; i < 120 * 60; ++i) world.Step(1.0 / 60);
  // Going from 420 to 300 minutes sets the local clock back two hours; subtracting plain local
  // times would give 120 - 7200 = -7080 s.
  offsetMinutes = 300;
  EXPECT_NEAR(GetSetTimeSave::GetTimeToNow("t"), 120, 0.05);
}

TEST_F(TimeSaveFixture, GarbageCountsAsUnset) {
  PlayerPrefs::SetString("t", "yesterday");
  EXPECT_EQ(GetSetTimeSave::GetTime("t").ticks, 0);
}

TEST(TimeSaveEncoding, MatchesTheSignedDateTimeForm) {
  // 2026-12-29 12:00 local at UTC+7 is 05:00 UTC; the stored value has bit 63 set and the UTC ticks below.
  const int64_t utcTicks = 639'030'060'000'000'000;
  const LocalDateTime local{utcTicks + 7 * 60 * 60 * GetSetTimeSave::kTicksPerSecond};
  const int64_t stored = GetSetTimeSave::Encode(local, 7 * 60);
  EXPECT_LT(stored, 0);
  // The mask keeps bits 0 to 61 and drops the two top bits, which leaves the ticks with the 420
  // minutes taken off again.
  EXPECT_EQ(uint64_t(stored) & ((uint64_t(1) << 62) - 1), uint64_t(utcTicks));
  const LocalDateTime back = GetSetTimeSave::Decode(stored, [](int64_t) { return 7 * 60; });
  EXPECT_EQ(back.ticks, local.ticks);
  // The top bits of 12345 are clear, so the offset of 60 minutes is not added.
  EXPECT_EQ(GetSetTimeSave::Decode(12345, [](int64_t) { return 60; }).ticks, 12345) << "plain ticks stay";
}

}  // namespace
