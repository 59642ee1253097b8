// Date-times as 100 ns ticks since 0001-01-01 00:00:00 (the form the game stores them in), split into and
// built from calendar fields, without any time zone of the machine: the caller says whether ticks are local.
#pragma once
#include <cstdint>
#include <string>

namespace platform {

struct CivilTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  int64_t subTicks = 0;  // 0 .. 9'999'999: the part of the second in 100 ns ticks
};

constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

CivilTime ToCivil(int64_t ticks);
int64_t FromCivil(const CivilTime& civil);
// Local ticks of a UTC instant in milliseconds, with the local offset in minutes at that instant.
inline int64_t LocalTicksOfUtcMillis(int64_t utcMillis, int offsetMinutes) {
  return (utcMillis + int64_t(offsetMinutes) * 60'000) * 10'000 + kUnixEpochTicks;
}
// "2026-03-01 16:00:00".
std::string FormatCivil(int64_t ticks);

}  // namespace platform
