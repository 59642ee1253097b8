// Schedules the local reminders that invite the player back. The first launch plans a fixed first week and a
// late series for days 8 to 22; a later launch re-plans the late series from today when today's day of the
// month lies 9 or more from the first launch's day of the month (the test compares the two numbers, not the
// days elapsed, on purpose). The ids of the late reminders are kept in the preferences under day keys
// ("9_3_After8Day": 9 March, of any year) so that a re-plan can cancel them.
#pragma once
#include <optional>
#include <string>

#include "core/get_set_time_save.hpp"
#include "core/singleton.hpp"
#include "platform/local_notifications.hpp"

class NotificationConsoleMake : public Singleton<NotificationConsoleMake> {
 public:
  static constexpr const char* ChannelId = "game_channel";
  platform::LocalNotifications* manager = nullptr;  // the platform's scheduler, found at creation

  // Builds and schedules one notification; the id it was scheduled under, or 0 when the scheduler made none.
  int SendNotification(const std::string& title, const std::string& body, LocalDateTime deliveryTime,
                       int id = -1, std::optional<int> badgeNumber = std::nullopt, bool reschedule = false,
                       const std::string& channelId = "", const std::string& smallIcon = "icon_small",
                       const std::string& largeIcon = "icon_large");
  void InitDataPushNotification();
  void SendNotificationWithScheduleBefore8Days();
  void SendNotificationAfter8Day();
  void UpdateSendNotificationAfter8Day();
  void CancelAllNotificationAfter8Day();
  int CreateNotiAfter8Day(LocalDateTime time);
  // Midnight of the first launch's date (of today's), plus the days, hours and minutes; hours past 23 and
  // negative minutes roll over.
  LocalDateTime GetDateTimeFromFirstOpenApp(int days, int hours, int minutes) const;
  LocalDateTime GetDateTime(int days, int hours, int minutes) const;
  static void SaveTime(const std::string& key, LocalDateTime time);
  static LocalDateTime GetTimeByBinaryNumber(const std::string& stored);
  static std::string DayKey(LocalDateTime date);
  // The late reminders' id: the same for the same delivery time on every launch.
  static int LateReminderId(LocalDateTime time);

  void OnDelivered(const platform::Notification& notification);
  void OnExpired(const platform::Notification& notification);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { InitDataPushNotification(); }
};
