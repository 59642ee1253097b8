// The local-notification scheduler on this machine: the schedule is notifications.json in the profile
// folder (channels, pending notifications with their local delivery time, and those already shown). While
// the game runs, a pending notification whose time has come is delivered to the game and moved to "shown";
// one whose time came while the game was closed was shown by the system and is moved there at start. None
// ever expires. "fail" makes the scheduler unable to create notifications; the other modes change nothing,
// as reminders need no network.
#pragma once
#include "platform/local_context.hpp"
#include "platform/local_notifications.hpp"

namespace platform {

class LocalNotificationScheduler : public LocalNotifications, public PendingNotificationStore {
 public:
  explicit LocalNotificationScheduler(LocalContext context);
  void Initialize(const std::vector<NotificationChannel>& channels) override;
  std::optional<Notification> Create() override;
  void Schedule(const Notification& notification, bool reschedule) override;
  void Cancel(int id) override;
  void CancelAll() override;
  PendingNotificationStore* PendingStore() override { return this; }
  void Save(const std::vector<PendingNotification>& pending) override;
  void SetDeliveredHandler(Handler handler) override { onDelivered_ = std::move(handler); }
  void SetExpiredHandler(Handler handler) override { onExpired_ = std::move(handler); }
  // Called every frame: delivers what is due.
  void Advance();

  std::filesystem::path File() const { return context_.folder / "notifications.json"; }
  const std::vector<PendingNotification>& Pending() const { return pending_; }
  const std::vector<NotificationChannel>& Channels() const { return channels_; }
  const std::vector<Notification>& Shown() const { return shown_; }

 private:
  int64_t NowLocal() const;
  void Load();
  void Write() const;
  // Moves every pending notification due by now to "shown"; returns them.
  std::vector<Notification> TakeDue();

  LocalContext context_;
  std::vector<NotificationChannel> channels_;
  std::vector<PendingNotification> pending_;
  std::vector<Notification> shown_;
  Handler onDelivered_, onExpired_;
};

}  // namespace platform
