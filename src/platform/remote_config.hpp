// The remote-settings service: named values published for every player, fetched once and activated, with
// defaults the game hands in for names that are not published. A real provider implements this;
// remote_config_local.hpp is the stand-in.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/task.hpp"

namespace platform {

enum class FetchStatus { Success, Failure, Pending };
// Why the last fetch failed: throttled (fetched too often), an error, or a reason the service calls invalid.
enum class FetchFailureReason { None, Throttled, Error, Invalid };

struct FetchInfo {
  FetchStatus lastFetchStatus = FetchStatus::Pending;
  FetchFailureReason failureReason = FetchFailureReason::None;
  int64_t throttledEndUtcMillis = 0;
  int64_t fetchTimeUtcMillis = 0;  // of the last successful fetch
};

enum class ValueSource { Static, Default, Remote };
// A value as published: nothing (a name neither published nor defaulted), an integer, a real number, a switch
// or a text.
using RemoteData = std::variant<std::monostate, int64_t, double, bool, std::string>;

struct RemoteValue {
  ValueSource source = ValueSource::Static;
  RemoteData data;
};

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;
  virtual void SetDefaults(const std::vector<std::pair<std::string, int64_t>>& defaults,
                           TaskCallback done) = 0;
  // A cache age of 0 asks for fresh values, never the device's cached copy.
  virtual void Fetch(int cacheAgeSeconds, TaskCallback done) = 0;
  virtual FetchInfo Info() const = 0;
  // Makes the last fetched values the ones GetValue reads; `done` tells whether anything changed.
  virtual void Activate(std::function<void(bool changed)> done) = 0;
  virtual RemoteValue GetValue(const std::string& name) const = 0;
};

}  // namespace platform
