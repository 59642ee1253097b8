/*
 * Collects the four service components from its own object, requests the platform's dependency
 * check and starts the services from its answer. The component handles are filled before the
 * request, so they are ready whenever the answer arrives.
 */
#include "services/services_manager.hpp"

#include "core/debug_custom.hpp"
#include "engine/assets/type_registry.hpp"
#include "services/analytics_events.hpp"
#include "services/crash_reporting.hpp"
#include "services/push_messaging.hpp"
#include "services/remote_config_loader.hpp"

namespace {
const bool registered = eng::RegisterComponent<ServicesManager>("ServicesManager", [](auto&) {});

// A missing component throws here, naming the object, so a wrongly built scene fails at start and
// not later as a service that silently never runs.
template <class T>
T* Sibling(const eng::Object& object) {
  T* t = object.Get<T>();
  if (!t)
    throw std::logic_error("ServicesManager: the services' object '" + object.Name() + "' lacks a component");
  return t;
}
}  // namespace

void ServicesManager::Start() {
  crashReporting = Sibling<CrashReporting>(GetObject());
  analyticsEvents = Sibling<AnalyticsEvents>(GetObject());
  remoteConfigLoader = Sibling<RemoteConfigLoader>(GetObject());
  pushMessaging = Sibling<PushMessaging>(GetObject());
  auto* dependencies = GetWorld().FindService<platform::ServiceDependencies>();
  if (!dependencies) throw std::logic_error("ServicesManager: the app provides no service dependency check");
  // The callback holds a handle and tests it, so an answer arriving after this component is gone
  // does nothing.
  const eng::Handle<ServicesManager> self(this);
  dependencies->CheckAndFix([self](platform::DependencyStatus status) {
    if (self) self->OnDependencies(status);
  });
}

void ServicesManager::OnDependencies(platform::DependencyStatus status) {
  dependencyStatus = status;
  if (status != platform::DependencyStatus::Available) {
    DebugCustom::LogError(std::string("Could not resolve all service dependencies: ") +
                          platform::DependencyStatusName(status));
    return;
  }
  // A missing project record counts as `pushAnalytics` off: crash reporting and analytics stay
  // unstarted, while the two services below still start.
  const auto& info = analyticsEvents ? analyticsEvents->informationProject : nullptr;
  if (info && info->pushAnalytics) {
    if (crashReporting) crashReporting->InitializeService();
    if (analyticsEvents) analyticsEvents->InitializeService();
  }
  if (remoteConfigLoader) remoteConfigLoader->InitializeService();
  if (pushMessaging) pushMessaging->InitializeService();
}
