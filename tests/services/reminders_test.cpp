// The reminder notifications on the game's calendar: the first launch's series, a later launch's re-plan of
// the late series across a month's end, the deliberate day-of-month test, and a scheduler that makes none.
#include <map>

#include "services_fixture.hpp"

namespace services_test {
namespace {

using platform::FormatCivil;

// The pending notifications by id: "delivery time|title".
std::map<int, std::string> Pending(const ServicesWorld& w) {
  std::map<int, std::string> out;
  for (const auto& p : w.services->notifications.Pending())
    out[p.notification.id] = FormatCivil(p.notification.deliveryLocalTicks) + "|" + p.notification.title;
  return out;
}

bool IsFirstWeekId(int id) {
  return id == 1 || id == 5 || id == 6 || id == 10 || id == 11 || id == 15 || id == 20 || id == 25 ||
         id == 30;
}

// The late reminders' delivery times, in order, and that each is stored under its day key with its id.
std::vector<std::string> LateSeries(const ServicesWorld& w) {
  std::vector<std::string> out;
  std::vector<platform::PendingNotification> late;
  for (const auto& p : w.services->notifications.Pending())
    if (!IsFirstWeekId(p.notification.id)) late.push_back(p);
  std::sort(late.begin(), late.end(), [](const auto& a, const auto& b) {
    return a.notification.deliveryLocalTicks < b.notification.deliveryLocalTicks;
  });
  for (const auto& p : late) {
    const LocalDateTime t{p.notification.deliveryLocalTicks};
    EXPECT_EQ(PlayerPrefs::GetInt(NotificationConsoleMake::DayKey(t), 0), p.notification.id)
        << FormatCivil(t.ticks);
    EXPECT_EQ(p.notification.id, NotificationConsoleMake::LateReminderId(t));
    EXPECT_TRUE(p.reschedule);
    EXPECT_EQ(p.notification.group, "game_channel");
    out.push_back(FormatCivil(t.ticks).substr(0, 10));
    const std::string clock = FormatCivil(t.ticks).substr(11);
    EXPECT_TRUE(clock == "19:30:00" || clock == "20:30:00") << clock;
  }
  return out;
}

std::vector<std::string> Days(int year, int month, int from, int to) {
  std::vector<std::string> out;
  for (int d = from; d <= to; ++d) out.push_back(fmt::format("{:04}-{:02}-{:02}", year, month, d));
  return out;
}

TEST(Reminders, TheFirstLaunchPlansTheFirstWeekAndTheLateSeries) {
  ServicesWorld w("first");
  w.Start(Utc(2026, 3, 1, 14, 47));
  w.BuildReminders();
  w.Run(0.1);
  const auto pending = Pending(w);
  EXPECT_EQ(pending.at(1), "2026-03-01 16:00:00|🎮 It's time to play 🎮");
  EXPECT_EQ(pending.at(5), "2026-03-02 12:30:00|🧩 Relax Time 🧩");
  EXPECT_EQ(pending.at(6), "2026-03-02 20:00:00|🎮 Relax Time 🎮");
  EXPECT_EQ(pending.at(10), "2026-03-03 12:30:00|🏆 Challenge you 🏆");
  EXPECT_EQ(pending.at(11), "2026-03-03 20:00:00|🥇 You are the best 🥇");
  EXPECT_EQ(pending.at(15), "2026-03-04 20:00:00|🎉 Almost finished 🎉");
  EXPECT_EQ(pending.at(20), "2026-03-05 12:30:00|❗ Attention ❗");
  EXPECT_EQ(pending.at(25), "2026-03-06 20:00:00|🤗 Long time no see 🤗");
  EXPECT_EQ(pending.at(30), "2026-03-07 12:30:00|🏆 Challenge you 🏆");
  EXPECT_EQ(pending.size(), 24u);
  EXPECT_EQ(LateSeries(w), Days(2026, 3, 9, 23));
  EXPECT_EQ(PlayerPrefs::GetInt("checkPushNotificationFirst"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("firstClearNotification"), 1);
  ASSERT_EQ(w.services->notifications.Channels().size(), 1u);
  EXPECT_EQ(w.services->notifications.Channels()[0].name, "Default Game Channel");
}

TEST(Reminders, TheFirstReminderIsTwoHoursAfterTheStartOfTheHour) {
  struct Case {
    int hour, minute;
    const char* first;
  } cases[] = {{14, 47, "2026-03-01 16:00:00"},
               {22, 10, "2026-03-02 00:00:00"},
               {23, 59, "2026-03-02 01:00:00"},
               {0, 0, "2026-03-01 02:00:00"}};
  for (const Case& c : cases) {
    ServicesWorld w("firsthour");
    w.Start(Utc(2026, 3, 1, c.hour, c.minute));
    w.BuildReminders();
    w.Run(0.1);
    EXPECT_EQ(Pending(w).at(1).substr(0, 19), c.first) << c.hour << ":" << c.minute;
  }
}

TEST(Reminders, ALaterLaunchReplansTheLateSeriesAcrossTheMonthsEnd) {
  ServicesWorld w("replan");
  w.Start(Utc(2026, 1, 20, 9, 0));
  w.BuildReminders();
  w.Run(0.1);
  ASSERT_EQ(LateSeries(w), [] {
    auto d = Days(2026, 1, 28, 31);
    for (auto& x : Days(2026, 2, 1, 11)) d.push_back(x);
    return d;
  }());
  // Eleven days later (31 - 20 = 11, at least 9): the late series starts again two days from today.
  w.Start(Utc(2026, 1, 31, 9, 0));
  w.BuildReminders();
  w.Run(0.1);
  EXPECT_EQ(LateSeries(w), Days(2026, 2, 2, 16));
  for (int day = 28; day <= 31; ++day)
    EXPECT_FALSE(PlayerPrefs::HasKey(fmt::format("{}_1_After8Day", day))) << day;
  EXPECT_FALSE(PlayerPrefs::HasKey("1_2_After8Day")) << "cancelled and not planned again";
  // The first week's reminders had come and gone by now, shown by the system while the game was closed.
  EXPECT_EQ(w.services->notifications.Shown().size(), 9u + 3u);
}

TEST(Reminders, TheReplanComparesDaysOfTheMonthNotDaysElapsed) {
  struct Case {
    int firstMonth, firstDay, month, day;
    bool replans;
  } cases[] = {
      {1, 28, 2, 3, true},    // |3 - 28| = 25, six days later
      {1, 28, 1, 30, false},  // two days later
      {1, 28, 3, 30, false},  // two months later, but the 30th is only 2 from the 28th
      {1, 5, 1, 13, false},   // 8
      {1, 5, 1, 14, true},    // 9
  };
  for (const Case& c : cases) {
    ServicesWorld w("daytest");
    w.Start(Utc(2026, c.firstMonth, c.firstDay, 9, 0));
    w.BuildReminders();
    w.Run(0.1);
    w.Start(Utc(2026, c.month, c.day, 9, 0));
    w.logs.clear();
    w.BuildReminders();
    w.Run(0.1);
    // A re-plan schedules fifteen late reminders, each logged with its id.
    const auto planned = std::count_if(w.logs.begin(), w.logs.end(), [](const std::string& l) {
      return l.find(": index= ") != std::string::npos;
    });
    EXPECT_EQ(planned, c.replans ? 15 : 0) << c.firstDay << " -> " << c.month << "/" << c.day;
  }
}

TEST(Reminders, ASchedulerThatMakesNoneStoresZeroForEachDay) {
  ServicesWorld w("nonemade");
  w.Start(Utc(2026, 3, 1, 14, 47), {{"reminders", "fail"}});
  w.BuildReminders();
  w.Run(0.1);
  EXPECT_TRUE(w.services->notifications.Pending().empty());
  EXPECT_TRUE(PlayerPrefs::HasKey("9_3_After8Day"));
  EXPECT_EQ(PlayerPrefs::GetInt("9_3_After8Day", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("checkPushNotificationFirst"), 1);
}

}  // namespace
}  // namespace services_test
