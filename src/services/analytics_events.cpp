/*
 * Traces each event and also forwards it when the project switch is on and an analytics service is
 * found. Awake puts the first live component in instance_, which intance() hands out; until then
 * callers share a static detached object that has no world to search. InitializeService switches
 * collection on before it sends the opening events.
 */
#include "services/analytics_events.hpp"

#include "core/data_game.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/data_asset.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/log/log.hpp"
#include "engine/log/trace.hpp"

namespace {
const bool registered = eng::RegisterComponent<AnalyticsEvents>(
    "AnalyticsEvents", [](auto& t) { t.Field("informationProject", &AnalyticsEvents::informationProject); });

nlohmann::json TraceFields(const AnalyticsEvents::Parameters& parameters, bool sent) {
  nlohmann::json fields = nlohmann::json::object();
  // Visiting the variant keeps each value's own JSON type. "sent" is written last, so it replaces
  // a parameter of the same name.
  for (const auto& parameter : parameters)
    std::visit([&](const auto& v) { fields[parameter.first] = v; }, parameter.second);
  fields["sent"] = sent;
  return fields;
}
}  // namespace

AnalyticsEvents& AnalyticsEvents::intance() {
  if (instance_) return *instance_;
  static AnalyticsEvents detached;
  detached.detached_ = true;
  return detached;
}

void AnalyticsEvents::Awake() {
  if (instance_ && instance_.get() != this) {
    GetWorld().Destroy(GetObject());
    return;
  }
  instance_ = this;
}

platform::Analytics* AnalyticsEvents::Service() const {
  // The flag is tested first because the detached sender is in no world and must not ask for one.
  return detached_ ? nullptr : GetWorld().FindService<platform::Analytics>();
}

void AnalyticsEvents::LogEvent(const std::string& valueLog, const Parameters& parameters) {
  platform::Analytics* service =
      informationProject && informationProject->pushAnalytics ? Service() : nullptr;
  if (service) service->LogEvent(valueLog, parameters);
  eng::Trace::Emit("analytics", valueLog, TraceFields(parameters, service != nullptr));
}

void AnalyticsEvents::InitializeService() {
  eng::Log::Info("Enabling data collection.");
  if (platform::Analytics* service = Service()) {
    service->SetCollectionEnabled(true);
    service->SetSessionTimeout(30 * 60);
  }
  serviceInitialized = true;
  if (!PlayerPrefs::HasKey(DataGame::pushAnalyticsOpenFirst)) {
    // Saved before the event goes out, so the next start finds the key and reports evOpenAgain.
    PlayerPrefs::SetInt(DataGame::pushAnalyticsOpenFirst, 1);
    PlayerPrefs::Save();
    LogEvent(DataGame::evFirstOpen);
  } else {
    LogEvent(DataGame::evOpenAgain);
  }
  LogEvent(DataGame::evSCREEN_VIEW);
}
