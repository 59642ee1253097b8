// Starts the analytics platform's services once the platform has confirmed that they can run: crash
// reporting and analytics (only with `pushAnalytics` on), then remote settings, then push messaging. A failed
// check is logged once and starts none of them for the rest of the launch; events are still handed to the
// analytics service. Lives on the services' scene object beside the four components it starts.
#pragma once
#include "engine/scene/world.hpp"
#include "platform/service_dependencies.hpp"

class CrashReporting;
class AnalyticsEvents;
class RemoteConfigLoader;
class PushMessaging;

class ServicesManager : public eng::Component {
 public:
  eng::Handle<CrashReporting> crashReporting;
  eng::Handle<AnalyticsEvents> analyticsEvents;
  eng::Handle<RemoteConfigLoader> remoteConfigLoader;
  eng::Handle<PushMessaging> pushMessaging;
  platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;

 protected:
  void Start() override;

 private:
  void OnDependencies(platform::DependencyStatus status);
};
