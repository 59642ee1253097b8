#include "platform/local_services.hpp"

#include <set>
#include <stdexcept>

namespace platform {

LocalContext LocalServices::Context(const std::filesystem::path& folder,
                                    const std::map<std::string, std::string>& modes,
                                    const std::string& service, MainQueue& queue,
                                    std::function<int64_t()> utcMillis,
                                    std::function<int(int64_t)> localOffsetMinutes) {
  static const std::set<std::string> known = {"ads", "analytics", "remote", "push", "reminders", "rate"};
  // Every name is checked, not just the one asked for, so a misspelt service throws instead of
  // quietly running as ok.
  for (const auto& [name, mode] : modes)
    if (!known.count(name)) throw std::invalid_argument("unknown service '" + name + "'");
  auto it = modes.find(service);
  LocalContext c;
  c.folder = folder;
  c.mode = it == modes.end() ? ServiceMode::Ok : ParseServiceMode(service, it->second);
  // The services keep this address, so a LocalServices object must stay where it was built.
  c.queue = &queue;
  c.utcMillis = std::move(utcMillis);
  c.localOffsetMinutes = std::move(localOffsetMinutes);
  return c;
}

LocalServices::LocalServices(const std::filesystem::path& folder,
                             const std::map<std::string, std::string>& modes, std::function<int64_t()> utc,
                             std::function<int(int64_t)> offset)
    : analytics(Context(folder, modes, "analytics", queue, utc, offset)),
      attribution(Context(folder, modes, "analytics", queue, utc, offset)),
      crashReporter(Context(folder, modes, "analytics", queue, utc, offset)),
      dependencies(Context(folder, modes, "analytics", queue, utc, offset)),
      remoteConfig(Context(folder, modes, "remote", queue, utc, offset)),
      push(Context(folder, modes, "push", queue, utc, offset)),
      notifications(Context(folder, modes, "reminders", queue, utc, offset)),
      review(Context(folder, modes, "rate", queue, utc, offset)) {}

void LocalServices::Advance(double seconds) {
  // The queue goes first, so a subscription answered in this frame already counts when the inbox
  // is read.
  queue.Advance(seconds);
  push.Advance(seconds);
  notifications.Advance();
}

}  // namespace platform
