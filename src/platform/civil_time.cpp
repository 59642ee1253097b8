/*
 * Converts between ticks and calendar fields by way of a day number and the ticks left within that
 * day. FromCivil undoes ToCivil; neither checks that fields are in range.
 */
#include "platform/civil_time.hpp"

#include <fmt/format.h>

namespace platform {

namespace {

// Days since 0001-01-01 of a proleptic Gregorian date, and back (the usual era arithmetic, shifted so that
// the year starts in March and the leap day falls last).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Months count from March as 0, so the term gives the days before a month: April 155 / 5 = 31,
  // May 308 / 5 = 61.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 306;  // 0001-01-01 is day 0
}

void CivilFromDays(int64_t z, int64_t& y, int& m, int& d) {
  z += 306;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing: the last day of an era, 146096, gives 145999 / 365 =
  // 399 and not 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = yoe + era * 400 + (m <= 2);
}

}  // namespace

CivilTime ToCivil(int64_t ticks) {
  int64_t days = ticks / kTicksPerDay;
  int64_t rest = ticks % kTicksPerDay;
  // Division truncates toward zero, so tick -1 first gives day 0 and rest -1; this makes it day -1
  // at 23:59:59 with subTicks 9,999,999.
  if (rest < 0) {
    rest += kTicksPerDay;
    --days;
  }
  CivilTime c;
  int64_t y = 1;
  CivilFromDays(days, y, c.month, c.day);
  c.year = int(y);
  c.hour = int(rest / kTicksPerHour);
  c.minute = int(rest % kTicksPerHour / kTicksPerMinute);
  c.second = int(rest % kTicksPerMinute / kTicksPerSecond);
  c.subTicks = rest % kTicksPerSecond;
  return c;
}

int64_t FromCivil(const CivilTime& c) {
  return DaysFromCivil(c.year, c.month, c.day) * kTicksPerDay + c.hour * kTicksPerHour +
         c.minute * kTicksPerMinute + c.second * kTicksPerSecond + c.subTicks;
}

std::string FormatCivil(int64_t ticks) {
  const CivilTime c = ToCivil(ticks);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute,
                     c.second);
}

}  // namespace platform
