// A small world for the services: the preference store and the local stand-ins in one temporary profile
// folder, the game's calendar set to a chosen UTC start, the debug log collected. Launch() builds the
// services' object (or the reminders' or the rating's) as the gameplay scene has it; a later Launch() on the
// same fixture is the next launch of the app on the same device.
#pragma once
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/debug_custom.hpp"
#include "core/game_context.hpp"
#include "core/player_prefs.hpp"
#include "engine/log/log.hpp"
#include "engine/log/trace.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/tween/tween.hpp"
#include "platform/civil_time.hpp"
#include "platform/local_services.hpp"
#include "services/analytics_events.hpp"
#include "services/crash_reporting.hpp"
#include "services/notification_console_make.hpp"
#include "services/push_messaging.hpp"
#include "services/remote_config_loader.hpp"
#include "services/services_manager.hpp"

namespace services_test {

// UTC milliseconds of a calendar date-time.
inline int64_t Utc(int year, int month, int day, int hour = 0, int minute = 0) {
  const int64_t ticks = platform::FromCivil({year, month, day, hour, minute, 0, 0});
  return (ticks - platform::kUnixEpochTicks) / 10'000;
}

inline std::vector<nlohmann::json> JsonLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(nlohmann::json::parse(line));
  return out;
}

struct ServicesWorld {
  std::filesystem::path dir;
  std::unique_ptr<eng::PrefStore> prefs;
  std::unique_ptr<platform::LocalServices> services;
  std::unique_ptr<eng::World> world;
  std::shared_ptr<InformationProject> info = std::make_shared<InformationProject>();
  std::vector<std::string> logs;
  std::vector<std::pair<std::string, nlohmann::json>> analytics;  // the trace's analytics lines
  int listener = -1;
  bool logWasOn = eng::Log::Enabled();  // a game world before this one may have switched the debug log off

  explicit ServicesWorld(const std::string& name)
      : dir(std::filesystem::temp_directory_path() / fmt::format("gt_services_{}_{}", name, ::getpid())) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    info->pushAnalytics = true;
    info->applicationIdentifier = "games.example";
    DebugCustom::SetAction(true);
    eng::Log::SetConsole(false);
    eng::Log::SetEnabled(true);
    listener =
        eng::Log::AddListener([this](eng::LogLevel, std::string_view text) { logs.emplace_back(text); });
    eng::Trace::SetSink([this](std::string_view kind, std::string_view name, const nlohmann::json& fields) {
      if (kind == "analytics") analytics.emplace_back(std::string(name), fields);
    });
  }
  ~ServicesWorld() {
    Quit();
    eng::Log::RemoveListener(listener);
    eng::Log::SetConsole(true);
    eng::Log::SetEnabled(logWasOn);
    eng::Trace::SetSink(nullptr);
    DebugCustom::SetAction(false);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  void Quit() {
    GameContext::Set(nullptr);
    world.reset();
    services.reset();
    prefs.reset();
  }

  // A fresh app on the same profile: the world, its calendar and the stand-ins, nothing built in it yet.
  void Start(int64_t startUtc, std::map<std::string, std::string> modes = {}) {
    Quit();
    prefs = std::make_unique<eng::PrefStore>(dir / "prefs.json");
    world = std::make_unique<eng::World>();
    world->CreateScene("GamePlay");
    world->GetClock().SetStartUtcMillis(startUtc);
    world->Install<eng::TweenSystem>();
    world->Provide(prefs.get());
    eng::World& w = *world;
    services = std::make_unique<platform::LocalServices>(
        dir, modes, [&w] { return w.GetClock().UtcMillis(); },
        [&w](int64_t ms) { return w.GetClock().LocalOffsetMinutes(ms); });
    world->Provide<platform::ServiceDependencies>(&services->dependencies);
    world->Provide<platform::CrashReporter>(&services->crashReporter);
    world->Provide<platform::Analytics>(&services->analytics);
    world->Provide<platform::RemoteConfig>(&services->remoteConfig);
    world->Provide<platform::PushMessaging>(&services->push);
    world->Provide<platform::LocalNotifications>(&services->notifications);
    world->Provide<platform::InAppReview>(&services->review);
    world->Provide<platform::LocalInAppReview>(&services->review);
    GameContext::Set(world.get());
  }

  // The services' object of the gameplay scene, active.
  eng::Object& BuildServices() {
    eng::Object& o = world->CreateObject("Services");
    o.SetActive(false);
    o.Add<ServicesManager>();
    o.Add<CrashReporting>();
    o.Add<AnalyticsEvents>().informationProject = info;
    o.Add<RemoteConfigLoader>();
    o.Add<PushMessaging>();
    o.SetActive(true);
    return o;
  }
  NotificationConsoleMake& BuildReminders() {
    eng::Object& o = world->CreateObject("Notifications");
    return o.Add<NotificationConsoleMake>();
  }

  void Run(double seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) {
      services->Advance(1.0 / 60);
      world->Step(1.0 / 60);
    }
  }
  bool Logged(std::string_view line) const { return std::find(logs.begin(), logs.end(), line) != logs.end(); }
  std::vector<std::string> AnalyticsNames() const {
    std::vector<std::string> out;
    for (const auto& a : analytics) out.push_back(a.first);
    return out;
  }
  std::vector<std::string> SentNames() const {
    std::vector<std::string> out;
    for (const auto& line : JsonLines(services->analytics.SentFile())) out.push_back(line["name"]);
    return out;
  }
};

}  // namespace services_test
