// The remote-settings service on this machine: the published values are the JSON object in
// remote_settings.json in the profile folder (a missing file publishes nothing). A fetch reads the file;
// a malformed file faults the fetch with the parse error. Like a real service it throttles: more than
// kFetchesPerHour fresh fetches within an hour (remembered in remote_settings.state.json) are refused until
// the hour is over. "fail" and "offline" fault every fetch, "slow" answers after seconds.
#pragma once
#include <map>

#include "platform/local_context.hpp"
#include "platform/remote_config.hpp"

namespace platform {

class LocalRemoteConfig : public RemoteConfig {
 public:
  static constexpr int kFetchesPerHour = 5;

  explicit LocalRemoteConfig(LocalContext context) : context_(std::move(context)) {}
  void SetDefaults(const std::vector<std::pair<std::string, int64_t>>& defaults, TaskCallback done) override;
  void Fetch(int cacheAgeSeconds, TaskCallback done) override;
  FetchInfo Info() const override { return info_; }
  void Activate(std::function<void(bool changed)> done) override;
  RemoteValue GetValue(const std::string& name) const override;

  std::filesystem::path PublishedFile() const { return context_.folder / "remote_settings.json"; }
  std::filesystem::path StateFile() const { return context_.folder / "remote_settings.state.json"; }

 private:
  // Fetch times (UTC ms) of the last hour, oldest first; records `now` when the fetch may go ahead.
  bool MayFetch(int64_t now, int64_t& throttledUntil);
  TaskResult ReadPublished(std::map<std::string, RemoteData>& out) const;

  LocalContext context_;
  FetchInfo info_;
  std::map<std::string, int64_t> defaults_;
  std::map<std::string, RemoteData> fetched_, active_;
  int64_t fetchedAt_ = 0;
};

}  // namespace platform
