/*
 * Keeps channels, pending and shown notifications in three lists and rewrites the whole file when
 * they change. Construction loads the file and moves what fell due in the meantime to the shown
 * list; Advance later does the same each frame and also calls the delivered handler. Both go
 * through TakeDue, which changes the lists in memory only and leaves the call to Write to them.
 */
#include "platform/local_notifications_local.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/civil_time.hpp"

namespace platform {

namespace {

nlohmann::json ToJson(const Notification& n) {
  nlohmann::json j = {{"id", n.id},
                      {"title", n.title},
                      {"body", n.body},
                      {"group", n.group},
                      {"delivery", FormatCivil(n.deliveryLocalTicks)},
                      {"deliveryTicks", n.deliveryLocalTicks},
                      {"smallIcon", n.smallIcon},
                      {"largeIcon", n.largeIcon}};
  // The key is left out when there is no badge, so that FromJson can tell "no badge" from a badge
  // of 0.
  if (n.badgeNumber) j["badge"] = *n.badgeNumber;
  return j;
}

Notification FromJson(const nlohmann::json& j) {
  Notification n;
  n.id = j.value("id", 0);
  n.title = j.value("title", "");
  n.body = j.value("body", "");
  n.group = j.value("group", "");
  // The time is restored from the ticks alone; the readable "delivery" text beside them is not
  // read back, so editing it in the file changes nothing.
  n.deliveryLocalTicks = j.value("deliveryTicks", int64_t(0));
  n.smallIcon = j.value("smallIcon", "");
  n.largeIcon = j.value("largeIcon", "");
  if (j.contains("badge")) n.badgeNumber = j["badge"].get<int>();
  return n;
}

}  // namespace

LocalNotificationScheduler::LocalNotificationScheduler(LocalContext context) : context_(std::move(context)) {
  Load();
  // No handler can be set yet, so what is overdue goes to the shown list without a delivery call.
  // The file is rewritten only if something moved.
  if (!TakeDue().empty()) Write();
}

// Without a clock the time counts as the Unix epoch, and without an offset function local time
// equals UTC. The offset is asked for at this same instant, since it may differ through the year.
int64_t LocalNotificationScheduler::NowLocal() const {
  const int64_t utc = context_.utcMillis ? context_.utcMillis() : 0;
  return LocalTicksOfUtcMillis(utc, context_.localOffsetMinutes ? context_.localOffsetMinutes(utc) : 0);
}

void LocalNotificationScheduler::Load() {
  std::ifstream in(File());
  if (!in) return;
  // With exceptions off, malformed text gives a discarded value, which is not an object either, so
  // the check below catches both broken JSON and valid JSON of the wrong shape.
  const auto j = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object()) {
    // A damaged schedule is set aside rather than overwritten, and the scheduler starts empty.
    in.close();
    std::error_code ignored;
    std::filesystem::rename(File(), context_.folder / "notifications.damaged.json", ignored);
    return;
  }
  for (const auto& c : j.value("channels", nlohmann::json::array()))
    channels_.push_back({c.value("id", ""), c.value("name", ""), c.value("description", "")});
  for (const auto& p : j.value("pending", nlohmann::json::array()))
    pending_.push_back({FromJson(p), p.value("reschedule", false)});
  for (const auto& s : j.value("shown", nlohmann::json::array())) shown_.push_back(FromJson(s));
}

void LocalNotificationScheduler::Write() const {
  nlohmann::json j = {{"channels", nlohmann::json::array()},
                      {"pending", nlohmann::json::array()},
                      {"shown", nlohmann::json::array()}};
  for (const auto& c : channels_)
    j["channels"].push_back({{"id", c.id}, {"name", c.name}, {"description", c.description}});
  for (const auto& p : pending_) {
    auto e = ToJson(p.notification);
    e["reschedule"] = p.reschedule;
    j["pending"].push_back(e);
  }
  for (const auto& s : shown_) j["shown"].push_back(ToJson(s));
  std::error_code ignored;
  std::filesystem::create_directories(context_.folder, ignored);
  const auto aside = context_.folder / "notifications.json.tmp";
  // The temporary stream closes at the end of this statement, so the text is written out before
  // the rename puts it in place of the old schedule.
  std::ofstream(aside) << j.dump(2) << '\n';
  std::filesystem::rename(aside, File(), ignored);
}

// Sorts by delivery time and cuts off the front. With now at 100 and pending times 50, 120 and
// 100, the order becomes 50, 100, 120: the first two are due, since a time equal to now counts,
// and 120 stays. The sort is stable, so notifications with equal times keep their order.
std::vector<Notification> LocalNotificationScheduler::TakeDue() {
  const int64_t now = NowLocal();
  std::vector<Notification> due;
  std::stable_sort(pending_.begin(), pending_.end(), [](const auto& a, const auto& b) {
    return a.notification.deliveryLocalTicks < b.notification.deliveryLocalTicks;
  });
  auto it = pending_.begin();
  while (it != pending_.end() && it->notification.deliveryLocalTicks <= now)
    due.push_back((it++)->notification);
  pending_.erase(pending_.begin(), it);
  shown_.insert(shown_.end(), due.begin(), due.end());
  return due;
}

void LocalNotificationScheduler::Initialize(const std::vector<NotificationChannel>& channels) {
  for (const auto& c : channels) {
    // Channels are matched by id: a known one is replaced in place, a new one is added, and those
    // not named in this call stay.
    auto same = std::find_if(channels_.begin(), channels_.end(), [&](const auto& o) { return o.id == c.id; });
    if (same != channels_.end())
      *same = c;
    else
      channels_.push_back(c);
  }
  Write();
}

std::optional<Notification> LocalNotificationScheduler::Create() {
  if (context_.mode == ServiceMode::Fail) return std::nullopt;
  // One above the highest pending id, and at least 1: pending 3 and 7 give 8, an empty list gives
  // 1. The id is taken only once the notification is scheduled, so schedule it before creating the
  // next.
  int id = 1;
  for (const auto& p : pending_) id = std::max(id, p.notification.id + 1);
  Notification n;
  n.id = id;
  return n;
}

void LocalNotificationScheduler::Schedule(const Notification& notification, bool reschedule) {
  // A notification scheduled again under its id replaces the earlier one.
  std::erase_if(pending_, [&](const auto& p) { return p.notification.id == notification.id; });
  pending_.push_back({notification, reschedule});
  Write();
}

void LocalNotificationScheduler::Cancel(int id) {
  // The count of removed entries decides the write, so an unknown id leaves the file untouched.
  if (std::erase_if(pending_, [id](const auto& p) { return p.notification.id == id; })) Write();
}

void LocalNotificationScheduler::CancelAll() {
  pending_.clear();
  shown_.clear();
  Write();
}

void LocalNotificationScheduler::Save(const std::vector<PendingNotification>& pending) {
  pending_ = pending;
  Write();
}

void LocalNotificationScheduler::Advance() {
  if (pending_.empty()) return;
  const auto due = TakeDue();
  if (due.empty()) return;
  // The move to shown is on disk before any handler runs. The loop below walks a copy, so a
  // handler may schedule or cancel without disturbing it.
  Write();
  for (const auto& n : due)
    if (onDelivered_) onDelivered_(n);
}

}  // namespace platform
