// The playtest script's own parsing: the calendar it can set and how it cuts a script at its restarts.
#include <gtest/gtest.h>

#include <sstream>

#include "script.hpp"

namespace {

TEST(PlaytestDate, CalendarDatesInUtc) {
  struct Case {
    const char* text;
    std::optional<int64_t> millis;
  } cases[] = {
      {"2026-01-01", 1'767'225'600'000},
      {"2026-01-31T23:59", 1'767'225'600'000 + (30LL * 24 * 60 + 23 * 60 + 59) * 60'000},
      {"2028-02-29", 1'835'395'200'000},  // a leap day
      {"1970-01-01", 0},
      {"2027-02-29", std::nullopt},  // not a leap year
      {"2026-13-01", std::nullopt},
      {"2026-04-31", std::nullopt},
      {"2026-01-01T24:00", std::nullopt},
      {"2026-01-01 junk", std::nullopt},
      {"tomorrow", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseUtcDate(c.text), c.millis) << c.text;
}

TEST(PlaytestScript, RestartsCutTheScriptIntoLaunches) {
  std::istringstream in("pref goldTotal 5\nwait 1\nrestart\nwait 2\n# a note\nrestart\n");
  const auto parts = SplitAtRestarts(ParseScript(in));
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].size(), 2u);
  EXPECT_EQ(parts[1].size(), 1u);
  EXPECT_TRUE(parts[2].empty());
}

}  // namespace
