/*
 * Serves named settings from a local JSON file through three maps: defaults, the last fetched
 * values and the active values. Fetch fills the fetched map, Activate copies it over the active
 * one, and GetValue searches active before defaults, so a fetch changes no lookup until Activate
 * runs. Fetch works out its outcome at once but stores it in the callback given to context_.Later,
 * so an Activate that comes before that callback still copies the older values.
 */
#include "platform/remote_config_local.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

namespace {

constexpr int64_t kHourMillis = 60 * 60 * 1000;

RemoteData FromJson(const nlohmann::json& v) {
  if (v.is_boolean()) return v.get<bool>();
  // The parser stores a non-negative whole number as unsigned, and is_number_integer is true for
  // both kinds. So -5 is taken here, while 5 goes through the range check below.
  if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<int64_t>();
  if (v.is_number_unsigned()) {
    const auto u = v.get<uint64_t>();
    if (u <= uint64_t(INT64_MAX)) return int64_t(u);
    // Above INT64_MAX a cast to int64_t could not keep the value, so 9223372036854775808 becomes a
    // double, at the price of rounding for some large numbers.
    return double(u);
  }
  if (v.is_number()) return v.get<double>();
  if (v.is_string()) return v.get<std::string>();
  return v.dump();  // an object or a list: the service hands it on as its text
}

}  // namespace

void LocalRemoteConfig::SetDefaults(const std::vector<std::pair<std::string, int64_t>>& defaults,
                                    TaskCallback done) {
  // Merges into the existing defaults: a repeated name takes the last value, and names left out of
  // this call keep theirs.
  for (const auto& [name, value] : defaults) defaults_[name] = value;
  context_.Later([done = std::move(done)] {
    if (done) done(TaskResult::Done());
  });
}

bool LocalRemoteConfig::MayFetch(int64_t now, int64_t& throttledUntil) {
  std::vector<int64_t> times;
  if (std::ifstream in(StateFile()); in) {
    // A state file that does not parse gives a discarded value, which is not an object, so the
    // history counts as empty and the fetch goes ahead.
    const auto state = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (state.is_object() && state.contains("fetches") && state["fetches"].is_array())
      for (const auto& t : state["fetches"])
        if (t.is_number_integer() && now - t.get<int64_t>() < kHourMillis && t.get<int64_t>() <= now)
          times.push_back(t.get<int64_t>());
  }
  // With fetches at minutes 0, 10, 20, 30 and 40, a sixth at minute 50 is refused until minute 60,
  // when the oldest is exactly an hour old and no longer counted. A refused try is not recorded,
  // so it does not lengthen the wait.
  if (int(times.size()) >= kFetchesPerHour) {
    throttledUntil = times.front() + kHourMillis;
    return false;
  }
  times.push_back(now);
  std::ofstream(StateFile()) << nlohmann::json{{"fetches", times}}.dump() << '\n';
  return true;
}

TaskResult LocalRemoteConfig::ReadPublished(std::map<std::string, RemoteData>& out) const {
  std::ifstream in(PublishedFile());
  if (!in) return TaskResult::Done();  // nothing published
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json published;
  try {
    published = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    return TaskResult::Fault("Malformed", PublishedFile().filename().string() + ": " + e.what());
  }
  if (!published.is_object())
    return TaskResult::Fault("Malformed",
                             PublishedFile().filename().string() + ": the settings are not an object");
  for (const auto& [name, value] : published.items()) out[name] = FromJson(value);
  return TaskResult::Done();
}

void LocalRemoteConfig::Fetch(int cacheAgeSeconds, TaskCallback done) {
  const int64_t now = context_.utcMillis ? context_.utcMillis() : 0;
  info_.lastFetchStatus = FetchStatus::Pending;
  TaskResult result;
  int64_t throttledUntil = 0;
  std::map<std::string, RemoteData> values;
  if (context_.mode == ServiceMode::Offline) {
    result = TaskResult::Fault("", "no network connection");
  } else if (context_.mode == ServiceMode::Fail) {
    // Only a cache age of 0 counts against the limit. MayFetch also records the fetch, so it must
    // stay behind the tests before it.
    result = TaskResult::Fault("Error", "the settings service answered with an error");
  } else if (cacheAgeSeconds == 0 && !MayFetch(now, throttledUntil)) {
    result = TaskResult::Fault("Throttled", "fetched too often");
  } else {
    result = ReadPublished(values);
  }
  // Info() shows Pending until this callback runs. A failure leaves fetched_ and fetchedAt_ as
  // they were, so the last good values can still be activated.
  context_.Later(
      [this, done = std::move(done), result, throttledUntil, values = std::move(values), now]() mutable {
        if (result.status == TaskStatus::Completed) {
          info_.lastFetchStatus = FetchStatus::Success;
          info_.failureReason = FetchFailureReason::None;
          fetched_ = std::move(values);
          fetchedAt_ = now;
        } else {
          info_.lastFetchStatus = FetchStatus::Failure;
          // throttledUntil is nonzero only after a refusal by MayFetch; the other failures leave
          // it 0 and report Error.
          info_.failureReason = throttledUntil ? FetchFailureReason::Throttled : FetchFailureReason::Error;
          info_.throttledEndUtcMillis = throttledUntil;
        }
        if (done) done(result);
      });
}

void LocalRemoteConfig::Activate(std::function<void(bool changed)> done) {
  // Compared before the copy, or the answer would be false each time. The values switch at once;
  // only the callback comes later.
  const bool changed = fetched_ != active_;
  active_ = fetched_;
  info_.fetchTimeUtcMillis = fetchedAt_;
  context_.Later([done = std::move(done), changed] {
    if (done) done(changed);
  });
}

RemoteValue LocalRemoteConfig::GetValue(const std::string& name) const {
  if (auto it = active_.find(name); it != active_.end()) return {ValueSource::Remote, it->second};
  if (auto it = defaults_.find(name); it != defaults_.end()) return {ValueSource::Default, it->second};
  return {};
}

}  // namespace platform
