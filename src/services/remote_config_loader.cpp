/*
 * Fetches integer settings from the platform's remote-config service and stores them in the player
 * preferences. The steps form a chain of callbacks: InitializeService sets the defaults,
 * FetchDataAsync asks for new values, FetchComplete activates them when the last fetch succeeded,
 * and StoreActivatedValues checks and saves them. Whatever fails on the way leaves the stored
 * values as they were, so the game goes on with those it last received.
 */
#include "services/remote_config_loader.hpp"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

#include "core/debug_custom.hpp"
#include "core/player_prefs.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/log/log.hpp"
#include "platform/civil_time.hpp"
#include "services/remote_settings.hpp"

namespace {
const bool registered = eng::RegisterComponent<RemoteConfigLoader>("RemoteConfigLoader", [](auto&) {});

// A UTC instant as the player's local date-time text.
std::string LocalText(const eng::World& world, int64_t utcMillis) {
  // The offset is looked up for the instant itself, not for now, so a time from before a
  // daylight-saving change is shown as the clock stood then.
  const auto& clock = world.GetClock();
  return platform::FormatCivil(
      platform::LocalTicksOfUtcMillis(utcMillis, clock.LocalOffsetMinutes(utcMillis)));
}

const char* TypeName(const platform::RemoteData& data) {
  // The cases follow the order of the alternatives in RemoteData; if that order changed, this
  // would still compile but name the wrong types.
  switch (data.index()) {
    case 0:
      return "nothing";
    case 1:
      return "an integer";
    case 2:
      return "a real number";
    case 3:
      return "a switch";
    default:
      return "a text";
  }
}

// Texts are put in quotes so that a warning tells a 5 published as text from the number 5.
std::string Describe(const platform::RemoteData& data) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>)
          return "(none)";
        else if constexpr (std::is_same_v<T, bool>)
          return v ? "true" : "false";
        else if constexpr (std::is_same_v<T, std::string>)
          return "\"" + v + "\"";
        else
          return fmt::format("{}", v);
      },
      data);
}
}  // namespace

platform::RemoteConfig& RemoteConfigLoader::Service() const {
  auto* service = GetWorld().FindService<platform::RemoteConfig>();
  if (!service) throw std::logic_error("RemoteConfigLoader: the app provides no remote-settings service");
  return *service;
}

void RemoteConfigLoader::InitializeService() {
  // The service's defaults are the values already stored, with the built-in fallback only where
  // nothing is stored. A value received in an earlier launch therefore remains the default in this
  // one.
  std::vector<std::pair<std::string, int64_t>> defaults;
  for (const RemoteSetting& s : kRemoteSettings)
    defaults.emplace_back(s.key, PlayerPrefs::GetInt(s.key, s.fallback));
  const eng::Handle<RemoteConfigLoader> self(this);
  Service().SetDefaults(defaults, [self](const platform::TaskResult&) {
    if (!self) return;
    DebugCustom::Log("RemoteConfig configured and ready!");
    self->isServiceInitialized = true;
    self->FetchDataAsync();
  });
}

void RemoteConfigLoader::FetchDataAsync() {
  DebugCustom::Log("Fetching data...");
  const eng::Handle<RemoteConfigLoader> self(this);
  Service().Fetch(0, [self](const platform::TaskResult& fetch) {
    if (self) self->FetchComplete(fetch);
  });
}

void RemoteConfigLoader::FetchComplete(const platform::TaskResult& fetch) {
  // This switch only logs. What happens next depends on the service's own fetch status below,
  // which is consulted after a cancelled or faulted task as well.
  switch (fetch.status) {
    case platform::TaskStatus::Canceled:
      DebugCustom::Log("Fetch canceled.");
      break;
    case platform::TaskStatus::Faulted:
      DebugCustom::Log("Fetch encountered an error.");
      // A published file the service could not read says why, so that whoever published it can mend it.
      for (const auto& e : fetch.errors)
        if (e.serviceCode == "Malformed") eng::Log::Warning("remote settings not taken: " + e.message);
      break;
    case platform::TaskStatus::Completed:
      DebugCustom::Log("Fetch completed successfully!");
      break;
  }
  platform::RemoteConfig& service = Service();
  const platform::FetchInfo info = service.Info();
  switch (info.lastFetchStatus) {
    case platform::FetchStatus::Success: {
      const eng::Handle<RemoteConfigLoader> self(this);
      // Activation comes first because StoreActivatedValues reads the values through the service.
      // The flag it reports is ignored, so the values are stored again after each successful
      // fetch.
      service.Activate([self](bool) {
        if (self) self->StoreActivatedValues();
      });
      return;
    }
    case platform::FetchStatus::Failure:
      if (info.failureReason == platform::FetchFailureReason::Throttled)
        DebugCustom::Log("Fetch throttled until " + LocalText(GetWorld(), info.throttledEndUtcMillis));
      else if (info.failureReason == platform::FetchFailureReason::Error)
        DebugCustom::Log("Fetch failed for unknown reason");
      return;
    case platform::FetchStatus::Pending:
      DebugCustom::Log("Latest Fetch call still pending.");
      return;
  }
}

void RemoteConfigLoader::StoreActivatedValues() {
  platform::RemoteConfig& service = Service();
  DebugCustom::LogFormat("Remote data loaded and ready (last fetch time {}).",
                         LocalText(GetWorld(), service.Info().fetchTimeUtcMillis));
  for (const RemoteSetting& s : kRemoteSettings) {
    const platform::RemoteValue value = service.GetValue(s.key);
    // get_if gives null for every other type, so a real number 5.0 or a text "5" is refused and
    // not converted.
    const auto* number = std::get_if<int64_t>(&value.data);
    if (!number) {
      eng::Log::Warning(fmt::format("remote setting {} is {} ({}), not an integer; keeping {}", s.key,
                                    TypeName(value.data), Describe(value.data),
                                    PlayerPrefs::GetInt(s.key, s.fallback)));
      continue;
    }
    // Tested while the value still has 64 bits: 2147483647 passes, but 2147483648 would turn
    // negative in the cast to int below.
    if (*number < std::numeric_limits<int32_t>::min() || *number > std::numeric_limits<int32_t>::max()) {
      eng::Log::Warning(fmt::format("remote setting {} is {}, outside 32 bits; keeping {}", s.key, *number,
                                    PlayerPrefs::GetInt(s.key, s.fallback)));
      continue;
    }
    PlayerPrefs::SetInt(s.key, int(*number));
  }
  // One save covers the whole batch. A refused setting is skipped by itself and does not hold back
  // the others.
  PlayerPrefs::Save();
  // Read back from the preferences, so the log shows the values now in force, including those kept
  // after a refusal.
  for (const RemoteSetting& s : kRemoteSettings)
    DebugCustom::LogFormat("{}: {}", s.key, PlayerPrefs::GetInt(s.key, s.fallback));
}
