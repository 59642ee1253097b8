/*
 * Turns the world clock into tick counts and packs them into one number kept as text in the
 * preferences. SetTime encodes and saves, GetTime parses and decodes, and the local offset is
 * always taken from the clock of the running world, so a world must be set in GameContext first.
 */
#include "core/get_set_time_save.hpp"

#include <charconv>

#include "core/game_context.hpp"
#include "core/player_prefs.hpp"
#include "engine/log/log.hpp"

namespace {

constexpr uint64_t kLocalBit = uint64_t(1) << 63;
constexpr uint64_t kUtcBit = uint64_t(1) << 62;
constexpr uint64_t kTicksMask = kUtcBit - 1;
constexpr int64_t kTicksPerMinute = 60 * GetSetTimeSave::kTicksPerSecond;
constexpr int64_t kTicksPerDay = 24 * 60 * kTicksPerMinute;

int64_t UtcTicksNow() {
  // One millisecond is 10,000 ticks, so 1,000 ms adds exactly kTicksPerSecond.
  return GameContext::World().GetClock().UtcMillis() * 10'000 + GetSetTimeSave::kUnixEpochTicks;
}

int OffsetAt(int64_t utcTicks) {
  const int64_t millis = (utcTicks - GetSetTimeSave::kUnixEpochTicks) / 10'000;
  return GameContext::World().GetClock().LocalOffsetMinutes(millis);
}

}  // namespace

LocalDateTime GetSetTimeSave::Now() {
  const int64_t utc = UtcTicksNow();
  return {utc + int64_t(OffsetAt(utc)) * kTicksPerMinute};
}

int64_t GetSetTimeSave::Encode(LocalDateTime local, int offsetMinutes) {
  int64_t utc = local.ticks - int64_t(offsetMinutes) * kTicksPerMinute;
  // Local tick 0 at an offset of +60 minutes is -36,000,000,000 in UTC; adding 2^62 makes it fit
  // the 62 tick bits.
  if (utc < 0) utc += int64_t(kUtcBit);
  return int64_t((uint64_t(utc) & kTicksMask) | kLocalBit);
}

LocalDateTime GetSetTimeSave::Decode(int64_t stored, int (*offsetMinutesAtUtc)(int64_t)) {
  const uint64_t bits = uint64_t(stored);
  int64_t ticks = int64_t(bits & kTicksMask);
  if (bits & kLocalBit) {
    // Values within a day of 2^62 are those wrapped negatives; the example becomes -36,000,000,000
    // again, and the offset brings it back to 0.
    if (ticks > int64_t(kUtcBit) - kTicksPerDay) ticks -= int64_t(kUtcBit);
    return {ticks + int64_t(offsetMinutesAtUtc(ticks)) * kTicksPerMinute};
  }
  return {ticks};  // UTC or unspecified: plain ticks
}

void GetSetTimeSave::SetTime(const std::string& data) { SetTime(data, Now()); }

void GetSetTimeSave::SetTime(const std::string& data, LocalDateTime time) {
  const int64_t utcGuess = time.ticks;  // the offset is looked up at (about) the instant itself
  PlayerPrefs::SetString(data, std::to_string(Encode(time, OffsetAt(utcGuess))));
  PlayerPrefs::Save();
}

LocalDateTime GetSetTimeSave::GetTime(const std::string& data) {
  const std::string text = PlayerPrefs::GetString(data, "0");
  int64_t stored = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), stored);
  // The whole text must be a number, so "12x" counts as unset. A leading minus is normal, since
  // bit 63 makes encoded values negative.
  if (ec != std::errc{} || end != text.data() + text.size()) {
    // Only this helper writes these keys; a damaged value counts as never written.
    eng::Log::Warning("stored date-time '" + data + "' is not a number: '" + text + "'; treating it as unset");
    stored = 0;
  }
  return Decode(stored, &OffsetAt);
}

double GetSetTimeSave::GetTimeToNow(const std::string& data) {
  // Negative when the stored time lies ahead of now.
  return double(Now().ticks - GetTime(data).ticks) / double(kTicksPerSecond);
}
