// Every outside service's local stand-in, built together for one launch of the game: they keep their files
// in the profile folder and answer on one main queue, which the app advances every frame. Each behaves by its
// mode, by service name: "analytics" (also the dependency check, the crash reporter and attribution),
// "remote", "push", "reminders", "rate". The ads have their own stand-in.
#pragma once
#include <map>
#include <string>

#include "platform/analytics_local.hpp"
#include "platform/in_app_review_local.hpp"
#include "platform/local_notifications_local.hpp"
#include "platform/push_messaging_local.hpp"
#include "platform/remote_config_local.hpp"

namespace platform {

struct LocalServices {
  // `modes` names a mode for any of the services above ("ok" when absent); an unknown name or mode throws
  // std::invalid_argument.
  LocalServices(const std::filesystem::path& folder, const std::map<std::string, std::string>& modes,
                std::function<int64_t()> utcMillis, std::function<int(int64_t)> localOffsetMinutes);
  // The frame's real time: answers that are due, the push inbox, reminders that are due.
  void Advance(double seconds);

  MainQueue queue;
  LocalAnalytics analytics;
  LocalAttribution attribution;
  LocalCrashReporter crashReporter;
  LocalServiceDependencies dependencies;
  LocalRemoteConfig remoteConfig;
  LocalPushMessaging push;
  LocalNotificationScheduler notifications;
  LocalInAppReview review;

  static LocalContext Context(const std::filesystem::path& folder,
                              const std::map<std::string, std::string>& modes, const std::string& service,
                              MainQueue& queue, std::function<int64_t()> utcMillis,
                              std::function<int(int64_t)> localOffsetMinutes);
};

}  // namespace platform
