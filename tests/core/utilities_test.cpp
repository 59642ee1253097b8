/*
 * Tests small helpers: number formatting, list picking and shuffling, and calls delayed by time,
 * frames or a condition. The formatting tests are plain calls, while the list and delay tests put
 * a world into the game context, whose clock and steps they control.
 */
#include <gtest/gtest.h>

#include "core/coroutine_everywhere.hpp"
#include "core/game_context.hpp"
#include "core/list_extension.hpp"
#include "core/string_extension.hpp"

namespace {

TEST(StringExtension, CoinTexts) {
  struct Case {
    float number;
    int max;
    const char* text;
  };
  // Below max the number is printed whole, with halves going to even. From max on, a remainder
  // follows the unit: 1234 gives 1K2, but 1050 gives 1K because its hundreds digit is 0.
  for (const Case& c : {Case{999, 1000, "999"}, Case{1050, 1000, "1K"}, Case{1999.6f, 100000, "2000"},
                        Case{1234567, 1000, "1M234"}, Case{1234, 1000, "1K2"}, Case{2050000, 1000, "2M50"},
                        Case{3000000, 1000, "3M"}, Case{2.5f, 1000, "2"}})
    EXPECT_EQ(StringExtension::GetCoinFormatShow(c.number, c.max), c.text) << c.number;
}

TEST(NumberExtension, SnapsToHalves) {
  // A fraction becomes one half on the same whole part, sign kept. This is not rounding to the
  // nearest half: 2.9 gives 2.5, not 3.
  for (auto [in, out] : {std::pair{-1.f, -1.f}, {0.01f, 0.5f}, {2.3f, 2.5f}, {2.9f, 2.5f}, {-0.2f, -0.5f}, {3.f, 3.f}})
    EXPECT_FLOAT_EQ(NumberExtension::GetDecimalNumber(in), out) << in;
}

struct ListFixture : ::testing::Test {
  eng::World world;
  ListFixture() {
    world.CreateScene("Test");
    GameContext::Set(&world);
    // The generator outlives a test, so it is reset on both sides to keep a sequence from carrying
    // over into the next one.
    ListExtension::ResetRng();
  }
  ~ListFixture() override {
    ListExtension::ResetRng();
    GameContext::Set(nullptr);
  }
};

TEST_F(ListFixture, SameMillisecondDrawsTheSameSequence) {
  world.GetClock().SetStartUtcMillis(1'700'000'000'123);
  std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
  ListExtension::Shuffle(a);
  // The clock is set after this reset, so the test relies on the seed being taken at the next draw
  // and not here.
  ListExtension::ResetRng();
  world.GetClock().SetStartUtcMillis(1'800'000'000'123);  // another day, same millisecond part
  std::vector<int> b{1, 2, 3, 4, 5, 6, 7, 8};
  ListExtension::Shuffle(b);
  EXPECT_EQ(a, b);
}

TEST_F(ListFixture, UniquePicksAndSkipLast) {
  const std::vector<int> origin{1, 2, 3};
  // All three values are taken, so no index is left; in the next check 2 is the one still free.
  EXPECT_EQ(ListExtension::RandomUniqueIndex(origin, std::vector<int>{1, 2, 3}), -1);
  EXPECT_EQ(ListExtension::RandomUnique(origin, std::vector<int>{1, 3}), 2);
  // Duplicates in the container would never meet the count test; the search still ends.
  EXPECT_EQ(ListExtension::RandomUniqueIndex(origin, std::vector<int>{1, 1, 2, 2, 3}), -1);
  EXPECT_EQ(ListExtension::SkipLast(std::vector<int>{1, 2, 3}, 1), (std::vector<int>{1, 2}));
  EXPECT_TRUE(ListExtension::SkipLast(std::vector<int>{1}, 1).empty());
  EXPECT_EQ(ListExtension::SkipLast(std::vector<int>{1, 2}, 0), (std::vector<int>{1, 2}));
  EXPECT_EQ(ListExtension::ConvertToString(std::vector<int>{1, 2, 3}, ", "), "1, 2, 3");
}

TEST_F(ListFixture, DelayedCallsOutliveTheCallerAndCanBeStopped) {
  eng::Object& caller = world.CreateObject("caller");
  int calls = 0;
  bool ready = false;
  CoroutineEverywhere::Instance().WaitingWithCondition([&] { return ready; }, [&] { ++calls; });
  // Adding 100 instead of 1 would show in the count which of the two waits had called back.
  auto stopped = CoroutineEverywhere::Instance().WaitingWithSecond(0.5f, [&] { calls += 100; });
  EXPECT_EQ(&CoroutineEverywhere::Instance(), &CoroutineEverywhere::Instance());
  world.Destroy(caller);
  CoroutineEverywhere::Instance().StopCoroutineEverywhere(stopped);
  for (int i = 0; i < 60; ++i) world.Step(1.0 / 60);
  EXPECT_EQ(calls, 0);
  ready = true;
  world.Step(1.0 / 60);
  EXPECT_EQ(calls, 1);
  CoroutineEverywhere::Instance().WaitingWithCondition([] { return true; }, [&] { ++calls; });
  EXPECT_EQ(calls, 2) << "a condition already true calls back at once";
  // Zero frames to wait also calls back inside the call, with no step in between.
  CoroutineEverywhere::Instance().WaitingWithPassFrame(0, [&] { ++calls; });
  EXPECT_EQ(calls, 3);
}

}  // namespace
