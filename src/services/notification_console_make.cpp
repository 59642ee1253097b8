/*
 * Plans local reminders ahead of time on the platform's scheduler and keeps the late ones
 * replaceable. On the first run InitDataPushNotification stores the launch time and schedules the
 * first week and the late series; on later runs it may cancel the late series and build it anew.
 * The id of each late reminder is saved under the key of its delivery day, and cancelling finds
 * the reminders again through those keys. Awake has to find the manager before anything is
 * scheduled, as the methods that schedule and cancel use it without a test.
 */
#include "services/notification_console_make.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

#include "core/data_game.hpp"
#include "core/debug_custom.hpp"
#include "core/game_context.hpp"
#include "core/list_extension.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/log/log.hpp"
#include "platform/civil_time.hpp"

namespace {
const bool registered =
    eng::RegisterComponent<NotificationConsoleMake>("NotificationConsoleMake", [](auto&) {});

struct Reminder {
  int id;
  int day;  // after the first launch
  // A negative hour marks the row whose time is worked out when the week is scheduled; its day and
  // minute are then not read.
  int hour, minute;
  const char* title;
  const char* body;
};

// The first week. The first one's time is worked out at the moment of the first launch.
constexpr Reminder kFirstWeek[] = {
    {1, 0, -1, 0, "🎮 It's time to play 🎮",
     "Your monster is hungry now! Let's play game and feed him to unlock many gifts 🎁🎁🎁"},
    {5, 1, 12, 30, "🧩 Relax Time 🧩",
     "Have you finished your lunch? There are many puzzles waiting for you 🤔🤔🤔"},
    {6, 1, 20, 0, "🎮 Relax Time 🎮", "You have a tiring day, right? Let's relax with many funny quizzes 😝😝😝"},
    {10, 2, 12, 30, "🏆 Challenge you 🏆", "Challenge you. Let's play game and pass all levels 👑👑👑"},
    {11, 2, 20, 0, "🥇 You are the best 🥇",
     "Wow! This game is for you. Only 200 IQ can pass all levels 💡💡💡"},
    {15, 3, 20, 0, "🎉 Almost finished 🎉", "Wow! Only a few more puzzles left. Hurry Up! 🤩🤩🤩"},
    {20, 4, 12, 30, "❗ Attention ❗",
     "It looks like Kippo is two levels ahead of you. It's time to show him who's the master here!👑👑👑"},
    {25, 5, 20, 0, "🤗 Long time no see 🤗",
     "Long time no see! Your monster is still hungry now, can you feed him? 🥩🥩🥩"},
    {30, 6, 12, 30, "🏆 Challenge you 🏆", "Challenge you. Let's play game and pass all levels 👑👑👑"},
};

struct LateText {
  const char* title;
  const char* body;
};
// CreateNotiAfter8Day draws an index from 0 to 3, so this length and the number passed to Draw
// have to change together. The last two rows are equal, which gives that text two of the four
// indices.
constexpr LateText kLateTexts[] = {
    {"⏳ Long time no see ⏳", "Your monster is still hungry now, can you feed him? 🥩🥩🥩"},
    {"🥇 You are the best 🥇", "Let's play game and pass all levels 👑👑👑"},
    {"🎮 Relax Time 🎮", "You have a tiring day, right? Let's relax with many funny quizzes 😝😝😝"},
    {"🎮 Relax Time 🎮", "You have a tiring day, right? Let's relax with many funny quizzes 😝😝😝"},
};

// Ticks are units of 100 nanoseconds, 10,000 to the millisecond. The epoch is subtracted first
// because the clock is asked in Unix milliseconds. GetTimeByBinaryNumber hands this function to
// Decode.
int OffsetAtUtcTicks(int64_t utcTicks) {
  const int64_t millis = (utcTicks - platform::kUnixEpochTicks) / 10'000;
  return GameContext::World().GetClock().LocalOffsetMinutes(millis);
}

LocalDateTime Midnight(LocalDateTime t) {
  // The second remainder keeps the part taken off between 0 and one day even for negative ticks,
  // where a single % would round up to the following midnight. If a day had 10 ticks, -3 would
  // give a remainder of 7 and so -10.
  return {t.ticks - (t.ticks % platform::kTicksPerDay + platform::kTicksPerDay) % platform::kTicksPerDay};
}

LocalDateTime Add(LocalDateTime date, int days, int hours, int minutes) {
  // Works on local wall-clock ticks, so parts outside their usual range simply carry over: hour 20
  // with minutes -30 is 19:30, and a reminder set for 20:30 keeps that time across a
  // daylight-saving change.
  return {date.ticks + days * platform::kTicksPerDay + hours * platform::kTicksPerHour +
          minutes * platform::kTicksPerMinute};
}

std::string Text(LocalDateTime t) { return platform::FormatCivil(t.ticks); }

// 19:30 or 20:30, evenly.
int HalfHourEitherSide() { return ListExtension::Draw(2) == 0 ? 30 : -30; }
}  // namespace

void NotificationConsoleMake::Awake() {
  if (!AwakeSingleton()) return;
  manager = GetWorld().FindService<platform::LocalNotifications>();
  if (!manager) throw std::logic_error("NotificationConsoleMake: the app provides no notification scheduler");
  manager->Initialize({{ChannelId, "Default Game Channel", "Generic notifications"}});
  // A clean-up done once per installation's preferences, before Start plans any reminder. The flag
  // is written last, so a clean-up that was cut short runs again at the next launch.
  if (PlayerPrefs::GetInt(DataGame::firstClearNotification, 0) != 1) {
    manager->CancelAll();
    if (auto* store = manager->PendingStore()) store->Save({});
    PlayerPrefs::SetInt(DataGame::firstClearNotification, 1);
    PlayerPrefs::Save();
  }
}

void NotificationConsoleMake::OnEnable() {
  if (!manager) return;
  const eng::Handle<NotificationConsoleMake> self(this);
  manager->SetDeliveredHandler([self](const platform::Notification& n) {
    if (self) self->OnDelivered(n);
  });
  manager->SetExpiredHandler([self](const platform::Notification& n) {
    if (self) self->OnExpired(n);
  });
}

void NotificationConsoleMake::OnDisable() {
  if (!manager) return;
  // Taking the handlers off here mirrors OnEnable, so deliveries and expiries are not logged while
  // the component is disabled.
  manager->SetDeliveredHandler(nullptr);
  manager->SetExpiredHandler(nullptr);
}

void NotificationConsoleMake::InitDataPushNotification() {
  if (PlayerPrefs::GetInt(DataGame::checkPushNotificationFirst, 0) != 0) {
    UpdateSendNotificationAfter8Day();
    return;
  }
  // Stored first because both series count their days from this key, and later launches compare
  // their date with it.
  SaveTime(DataGame::timeOpenNotificationFirstApp, GetSetTimeSave::Now());
  SendNotificationWithScheduleBefore8Days();
  SendNotificationAfter8Day();
  // Set only after both series are scheduled, so a launch interrupted before this point plans them
  // again next time.
  PlayerPrefs::SetInt(DataGame::checkPushNotificationFirst, 1);
  PlayerPrefs::Save();
}

void NotificationConsoleMake::SendNotificationWithScheduleBefore8Days() {
  const int hourNow = platform::ToCivil(GetSetTimeSave::Now().ticks).hour;
  for (const Reminder& r : kFirstWeek) {
    // The first reminder falls on the full hour, two hours after the hour of launch: 14:50 gives
    // 16:00, and 23:10 gives hour 25, which becomes 01:00 on the next day.
    const LocalDateTime time = r.hour < 0 ? GetDateTimeFromFirstOpenApp(0, hourNow + 2, 0)
                                          : GetDateTimeFromFirstOpenApp(r.day, r.hour, r.minute);
    SendNotification(r.title, r.body, time, r.id, std::nullopt, true, "");
  }
}

void NotificationConsoleMake::SendNotificationAfter8Day() {
  // Fifteen evenings counted from the first launch. Each id is stored under the delivery day, not
  // the day of planning, as that is the key the cancelling pass rebuilds.
  for (int k = 8; k <= 22; ++k) {
    const LocalDateTime time = GetDateTimeFromFirstOpenApp(k, 20, HalfHourEitherSide());
    PlayerPrefs::SetInt(DayKey(time), CreateNotiAfter8Day(time));
  }
  PlayerPrefs::Save();
}

void NotificationConsoleMake::UpdateSendNotificationAfter8Day() {
  const int today = platform::ToCivil(GetSetTimeSave::Now().ticks).day;
  const std::string stored = PlayerPrefs::GetString(DataGame::timeOpenNotificationFirstApp, "0");
  const int firstDay = stored == "0" ? 1 : platform::ToCivil(GetTimeByBinaryNumber(stored).ticks).day;
  // With a first launch on the 25th, the 30th gives 5 and keeps the old series, while the 3rd
  // gives 22 and plans anew. When no launch time is stored the first day counts as 1, so planning
  // anew begins on the 10th.
  if (std::abs(today - firstDay) < 9) return;
  // Has to come before the loop: the new reminders use the same day keys within the range
  // searched, so cancelling afterwards would remove them as well.
  CancelAllNotificationAfter8Day();
  for (int k = 2; k <= 16; ++k) {
    const LocalDateTime time = GetDateTime(k, 20, HalfHourEitherSide());
    PlayerPrefs::SetInt(DayKey(time), CreateNotiAfter8Day(time));
  }
  PlayerPrefs::Save();
}

void NotificationConsoleMake::CancelAllNotificationAfter8Day() {
  const LocalDateTime today = GetSetTimeSave::Now();
  // Rebuilds the keys of the days around today, back and ahead, and cancels whatever is stored
  // there. Looking 24 days ahead covers both series, which reach at most 22 days from the day they
  // are planned. For i = 0 today's key comes up twice, but by the second time it has been deleted.
  for (int i = 0; i <= 24; ++i) {
    for (const int days : {-i, i}) {
      const std::string key = DayKey(Add(today, days, 0, 0));
      if (!PlayerPrefs::HasKey(key)) continue;
      const int id = PlayerPrefs::GetInt(key, 0);
      PlayerPrefs::DeleteKey(key);
      manager->Cancel(id);
    }
  }
  PlayerPrefs::Save();
}

int NotificationConsoleMake::LateReminderId(LocalDateTime time) {
  const platform::CivilTime c = platform::ToCivil(time.ticks);
  // Eighteen digits down to the microsecond: 19:30 on 9 March 2025 becomes 250309193000000000.
  // Changing this format changes the ids computed for the same delivery time.
  const std::string text = fmt::format("{:02}{:02}{:02}{:02}{:02}{:02}{:06}", c.year % 100, c.month, c.day,
                                       c.hour, c.minute, c.second, c.subTicks / 10);
  uint32_t hash = 2166136261u;  // FNV-1a: stable across launches and builds
  for (const unsigned char ch : text) hash = (hash ^ ch) * 16777619u;
  // All 32 bits are kept, so about half of the possible ids are negative.
  return int(int32_t(hash));
}

int NotificationConsoleMake::CreateNotiAfter8Day(LocalDateTime time) {
  const LateText& text = kLateTexts[ListExtension::Draw(4)];
  const int id = SendNotification(text.title, text.body, time, LateReminderId(time), std::nullopt, true, "");
  DebugCustom::Log(Text(time) + ": index= " + std::to_string(id));
  return id;
}

int NotificationConsoleMake::SendNotification(const std::string& title, const std::string& body,
                                              LocalDateTime deliveryTime, int id,
                                              std::optional<int> badgeNumber, bool reschedule,
                                              const std::string& channelId, const std::string&,
                                              const std::string&) {
  std::optional<platform::Notification> n = manager->Create();
  // Nothing was scheduled in this case, and CreateNotiAfter8Day passes the 0 on to its callers as
  // the id.
  if (!n) return 0;
  // The default of -1 means that the id given by Create is kept.
  if (id != -1) n->id = id;
  n->title = title;
  n->body = body;
  n->group = channelId.empty() ? ChannelId : channelId;
  n->deliveryLocalTicks = deliveryTime.ticks;
  // The package's icons, whatever the caller named.
  n->smallIcon = "icon_small";
  n->largeIcon = "icon_large";
  if (badgeNumber) n->badgeNumber = badgeNumber;
  manager->Schedule(*n, reschedule);
  DebugCustom::Log(fmt::format("Queueing event with text \"Queued event with ID \"{}\" \"{}\" at {}\"", n->id,
                               n->title, Text(deliveryTime)));
  return n->id;
}

LocalDateTime NotificationConsoleMake::GetDateTimeFromFirstOpenApp(int days, int hours, int minutes) const {
  const std::string stored = PlayerPrefs::GetString(DataGame::timeOpenNotificationFirstApp, "0");
  const LocalDateTime first = stored == "0" ? GetSetTimeSave::Now() : GetTimeByBinaryNumber(stored);
  return Add(Midnight(first), days, hours, minutes);
}

LocalDateTime NotificationConsoleMake::GetDateTime(int days, int hours, int minutes) const {
  return Add(Midnight(GetSetTimeSave::Now()), days, hours, minutes);
}

void NotificationConsoleMake::SaveTime(const std::string& key, LocalDateTime time) {
  GetSetTimeSave::SetTime(key, time);
}

LocalDateTime NotificationConsoleMake::GetTimeByBinaryNumber(const std::string& stored) {
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), value);
  // from_chars stops at the first character that does not fit, so the end is checked too: "12x" is
  // refused as a whole instead of being read as 12. An empty text fails through the error code.
  if (ec != std::errc{} || end != stored.data() + stored.size()) {
    // Only this game writes the key; a damaged value counts as never written, as the time store does.
    eng::Log::Warning("stored first-open time is not a number: '" + stored + "'; treating it as unset");
    value = 0;
  }
  return GetSetTimeSave::Decode(value, &OffsetAtUtcTicks);
}

std::string NotificationConsoleMake::DayKey(LocalDateTime date) {
  const platform::CivilTime c = platform::ToCivil(date.ticks);
  // Planning and cancelling must build exactly the same text. After a change of format, ids stored
  // under the old keys would no longer be found.
  return fmt::format("{}_{}_After8Day", c.day, c.month);
}

void NotificationConsoleMake::OnDelivered(const platform::Notification& notification) {
  const int id = notification.id;
  // The id is a parameter and not a capture: parameters are copied into the coroutine's frame,
  // while captures belong to the lambda object, a temporary that is gone when the routine resumes
  // on the next frame.
  StartRoutine([](int id) -> eng::Routine {
    co_await eng::NextFrame();
    DebugCustom::Log(
        fmt::format("Queueing event with text \"Notification with ID \"{}\" shown in the foreground\"", id));
  }(id));
}

void NotificationConsoleMake::OnExpired(const platform::Notification& notification) {
  DebugCustom::Log(
      fmt::format("Queueing event with text \"Notification with title \"{}\" expired and was not displayed\"",
                  notification.title));
}
