// Stores a date-time under a preference key as the decimal text of a signed 64-bit value: bit 63 marks a local
// date-time, bits 0 to 61 hold 100 ns ticks since 0001-01-01 of the instant in UTC. Reading converts back to local
// time with the offset that applies at that instant, so a time-zone or daylight-saving change in between still
// gives the true elapsed time. A key never written reads as 0001-01-01 00:00:00.
#pragma once
#include <cstdint>
#include <string>

struct LocalDateTime {
  int64_t ticks = 0;  // 100 ns ticks since 0001-01-01 00:00:00, local time
};

struct GetSetTimeSave {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  static void SetTime(const std::string& data);
  static void SetTime(const std::string& data, LocalDateTime time);
  static LocalDateTime GetTime(const std::string& data);
  // Seconds from the stored date-time to now (now minus stored).
  static double GetTimeToNow(const std::string& data);

  static LocalDateTime Now();
  // The stored form and its reading, with the local offset as a function of a UTC instant in ticks.
  static int64_t Encode(LocalDateTime local, int offsetMinutes);
  static LocalDateTime Decode(int64_t stored, int (*offsetMinutesAtUtc)(int64_t utcTicks));
};
