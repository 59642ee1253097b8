// The local-notification scheduler: notifications the device shows at a set local time, whether or not the
// game is running, grouped in channels. A real provider implements this; local_notifications_local.hpp is
// the stand-in.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct NotificationChannel {
  std::string id, name, description;
};

struct Notification {
  int id = 0;
  std::string title, body;
  std::string group;                 // the channel id
  int64_t deliveryLocalTicks = 0;    // local date-time, 100 ns ticks since 0001-01-01
  std::string smallIcon, largeIcon;  // icon resources of the app package
  std::optional<int> badgeNumber;
};

struct PendingNotification {
  Notification notification;
  bool reschedule = false;  // scheduled again after the device restarts
};

// Where a scheduler keeps its pending notifications between launches.
class PendingNotificationStore {
 public:
  virtual ~PendingNotificationStore() = default;
  virtual void Save(const std::vector<PendingNotification>& pending) = 0;
};

class LocalNotifications {
 public:
  using Handler = std::function<void(const Notification&)>;
  virtual ~LocalNotifications() = default;
  virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
  // A new notification with a fresh id, or none when the scheduler cannot make one.
  virtual std::optional<Notification> Create() = 0;
  virtual void Schedule(const Notification& notification, bool reschedule) = 0;
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;
  // Empty when the scheduler keeps nothing between launches.
  virtual PendingNotificationStore* PendingStore() = 0;
  // Delivered while the game runs; expired without being shown. An empty function unsubscribes.
  virtual void SetDeliveredHandler(Handler handler) = 0;
  virtual void SetExpiredHandler(Handler handler) = 0;
};

}  // namespace platform
