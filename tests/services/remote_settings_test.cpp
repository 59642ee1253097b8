// The remote settings: the fetch's outcomes as the loader logs them, the values it takes into the
// preferences and those it refuses (outside 32 bits, of another type, from a malformed file), and the local
// service's throttling.
#include <map>

#include "services/remote_settings.hpp"
#include "services_fixture.hpp"

namespace services_test {
namespace {

// These tests follow a remote value from the service through RemoteConfigLoader into the
// preferences, where RemoteSettings::GetInt reads it with a fallback. ScriptedRemote answers
// inside each call, which lets the outcome test check the loader without stepping frames. The
// other tests use the local service, which reads a published file and answers only as Run advances
// it. Start comes first in each of them, since it opens the preference store and creates that
// service; seeded preferences and the published file must be in place before Run lets the fetch
// finish.
const int64_t kStart = Utc(2026, 5, 10, 9, 0);

// A remote-settings service that ends the fetch as told and publishes the given values.
struct ScriptedRemote : platform::RemoteConfig {
  platform::TaskResult fetch;
  platform::FetchInfo info;
  std::map<std::string, platform::RemoteData> published;
  std::map<std::string, int64_t> defaults;
  bool activated = false;
  // Calls back before returning, as Fetch and Activate do, so the loader's whole chain ends inside
  // InitializeService.
  void SetDefaults(const std::vector<std::pair<std::string, int64_t>>& d,
                   platform::TaskCallback done) override {
    for (const auto& [k, v] : d) defaults[k] = v;
    done(platform::TaskResult::Done());
  }
  void Fetch(int, platform::TaskCallback done) override { done(fetch); }
  platform::FetchInfo Info() const override { return info; }
  void Activate(std::function<void(bool)> done) override {
    activated = true;
    done(true);
  }
  // A published value wins over a default. A name found in neither throws from at(), so the loader
  // must have passed a default for each name it asks for.
  platform::RemoteValue GetValue(const std::string& name) const override {
    if (auto it = published.find(name); it != published.end())
      return {platform::ValueSource::Remote, it->second};
    return {platform::ValueSource::Default, defaults.at(name)};
  }
};

TEST(RemoteSettings, EachFetchOutcomeIsLoggedAndOnlyASuccessStores) {
  using platform::FetchFailureReason;
  using platform::FetchStatus;
  using platform::TaskResult;
  struct Case {
    const char* name;
    TaskResult task;
    FetchStatus status;
    FetchFailureReason reason;
    std::vector<std::string> lines;  // after "Fetching data..."
    bool stored;
  } cases[] = {
      {"success",
       TaskResult::Done(),
       FetchStatus::Success,
       FetchFailureReason::None,
       {"Fetch completed successfully!",
        "Remote data loaded and ready (last fetch time 2026-05-10 08:00:00)."},
       true},
      {"error",
       TaskResult::Fault("", "lost"),
       FetchStatus::Failure,
       FetchFailureReason::Error,
       {"Fetch encountered an error.", "Fetch failed for unknown reason"},
       false},
      {"throttled",
       TaskResult::Fault("Throttled", ""),
       FetchStatus::Failure,
       FetchFailureReason::Throttled,
       {"Fetch encountered an error.", "Fetch throttled until 2026-05-10 10:00:00"},
       false},
      {"invalid",
       TaskResult::Fault("", ""),
       FetchStatus::Failure,
       FetchFailureReason::Invalid,
       {"Fetch encountered an error."},
       false},
      {"canceled, still pending",
       TaskResult::Canceled(),
       FetchStatus::Pending,
       FetchFailureReason::None,
       {"Fetch canceled.", "Latest Fetch call still pending."},
       false},
  };
  for (const Case& c : cases) {
    // The constructor empties the folder, so a 6 stored by the success case cannot leak into the
    // cases after it.
    ServicesWorld w("outcome");
    w.Start(kStart);
    ScriptedRemote remote;
    remote.fetch = c.task;
    remote.info = {c.status, c.reason, Utc(2026, 5, 10, 10, 0), Utc(2026, 5, 10, 8, 0)};
    remote.published = {{"Level_Start_Show_Inter", int64_t(6)}};
    // Start has already registered the local service under this type, so the scripted one has to
    // be provided after it and before the loader runs.
    w.world->Provide<platform::RemoteConfig>(&remote);
    eng::Object& o = w.world->CreateObject("Services");
    RemoteConfigLoader& loader = o.Add<RemoteConfigLoader>();
    w.logs.clear();
    loader.InitializeService();
    ASSERT_GE(w.logs.size(), 2u) << c.name;
    EXPECT_EQ(w.logs[0], "RemoteConfig configured and ready!") << c.name;
    EXPECT_EQ(w.logs[1], "Fetching data...") << c.name;
    // Takes as many lines as the case lists, starting after the two fixed ones; min keeps the
    // range inside a shorter log. Success lists two, so entries 2 and 3 are compared and the value
    // lines that follow are left to the check on Logged.
    std::vector<std::string> after(w.logs.begin() + 2,
                                   w.logs.begin() + std::min<size_t>(w.logs.size(), 2 + c.lines.size()));
    EXPECT_EQ(after, c.lines) << c.name;
    EXPECT_EQ(remote.activated, c.stored) << c.name;
    EXPECT_EQ(RemoteSettings::GetInt("Level_Start_Show_Inter", 3), c.stored ? 6 : 3) << c.name;
    EXPECT_EQ(w.Logged("Level_Start_Show_Inter: 6"), c.stored) << c.name;
  }
}

TEST(RemoteSettings, ValuesItCannotTakeAreLoggedAndLeaveTheStoredOnes) {
  ServicesWorld w("values");
  w.Start(kStart);
  // What an earlier launch stored.
  PlayerPrefs::SetInt("Count_PlayLevel_Show_Inter", 2);
  PlayerPrefs::SetInt("Time_Delay_Show_BetweenInterToInter", 50);
  PlayerPrefs::SetInt("time_Delay_Show_OpenAds_Remote", 20);
  PlayerPrefs::SetInt("VerCodeAppCurrent", 11);
  // One entry for each kind of input: a plain integer, one past 32 bits, a string, a fraction, a
  // boolean, the lowest 32-bit value, which is still accepted, and a name the table does not have.
  std::ofstream(w.services->remoteConfig.PublishedFile()) << R"({
    "Level_Start_Show_Inter": 5,
    "Count_PlayLevel_Show_Inter": 4294967297,
    "Time_Delay_Show_BetweenInterToInter": "40",
    "time_Delay_Show_OpenAds_Remote": 12.5,
    "Test6SkullGetFreeSkin": true,
    "TestEndSpinContinuePlay": -2147483648,
    "SomethingElse": 1
  })";
  w.BuildServices();
  w.Run(2);
  struct Expect {
    const char* key;
    int value;
    bool logged;  // refused, with a warning naming it
  } expected[] = {
      {"Level_Start_Show_Inter", 5, false},
      {"Count_PlayLevel_Show_Inter", 2, true},  // 2^32 + 1 would have become 1
      {"Time_Delay_Show_BetweenInterToInter", 50, true},
      {"time_Delay_Show_OpenAds_Remote", 20, true},
      {"Test6SkullGetFreeSkin", 0, true},
      {"TestEndSpinContinuePlay", -2147483648, false},
      {"VerCodeAppCurrent", 11, false},  // not published: the stored value, handed over as the default
      {"Count_Turn_CanShowRateAfterShowUnLockLevel", 2, false},
  };
  for (const Expect& e : expected) {
    // Looks up the setting's own fallback, so each expected key has to be present in
    // kRemoteSettings.
    const auto& setting = *std::find_if(kRemoteSettings.begin(), kRemoteSettings.end(),
                                        [&](const RemoteSetting& r) { return std::string(r.key) == e.key; });
    EXPECT_EQ(RemoteSettings::GetInt(e.key, setting.fallback), e.value) << e.key;
    // A match at position 0 means the line starts with this text. The space after the key keeps a
    // longer key with the same beginning from matching.
    const bool warned = std::any_of(w.logs.begin(), w.logs.end(), [&](const std::string& l) {
      return l.rfind(std::string("remote setting ") + e.key + " ", 0) == 0;
    });
    EXPECT_EQ(warned, e.logged) << e.key;
  }
  EXPECT_TRUE(
      w.Logged("remote setting Count_PlayLevel_Show_Inter is 4294967297, outside 32 bits; keeping 2"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Test6SkullGetFreeSkin")) << "never stored, and not stored now";
}

TEST(RemoteSettings, AMalformedFileChangesNothing) {
  ServicesWorld w("malformed");
  w.Start(kStart);
  PlayerPrefs::SetInt("Level_Start_Show_Inter", 4);
  // The text breaks off after a complete entry, so this also shows that the 9 is not taken from
  // the part that could be read.
  std::ofstream(w.services->remoteConfig.PublishedFile()) << R"({"Level_Start_Show_Inter": 9,)";
  w.BuildServices();
  w.Run(2);
  EXPECT_EQ(RemoteSettings::GetInt("Level_Start_Show_Inter", 3), 4);
  EXPECT_FALSE(PlayerPrefs::HasKey("VerCodeAppCurrent")) << "no value was written";
  EXPECT_TRUE(w.Logged("Fetch encountered an error."));
  // Only the prefix is compared, which leaves the wording of the parse error free.
  EXPECT_TRUE(std::any_of(w.logs.begin(), w.logs.end(), [](const std::string& l) {
    return l.rfind("remote settings not taken: remote_settings.json: ", 0) == 0;
  }));
}

TEST(RemoteSettings, BeforeAnyFetchEveryReaderHasItsDefault) {
  ServicesWorld w("defaults");
  w.Start(kStart, {{"remote", "slow"}});
  std::ofstream(w.services->remoteConfig.PublishedFile()) << R"({"Level_Start_Show_Inter": 8})";
  w.BuildServices();
  w.Run(1);
  std::vector<int> values;
  // Read in table order, so a new or moved entry in kRemoteSettings changes the list expected
  // below.
  for (const RemoteSetting& s : kRemoteSettings) values.push_back(RemoteSettings::GetInt(s.key, s.fallback));
  EXPECT_EQ(values, (std::vector<int>{3, 35, 35, 35, 1, 2, 0, 0, 0}));
  w.Run(12);  // the defaults, the fetch and the activation each take seconds
  EXPECT_EQ(RemoteSettings::GetInt("Level_Start_Show_Inter", 3), 8) << "the slow fetch lands later";
}

TEST(LocalRemoteConfig, FetchingTooOftenIsThrottledForTheHour) {
  ServicesWorld w("throttle");
  // Runs one launch more than the hourly limit, a minute apart. Start replaces the service object
  // each time, so the count has to survive in the profile folder for the last fetch to be refused.
  for (int launch = 0; launch <= platform::LocalRemoteConfig::kFetchesPerHour; ++launch) {
    w.Start(kStart + launch * 60'000);
    bool faulted = false;
    w.services->remoteConfig.Fetch(
        0, [&](const platform::TaskResult& r) { faulted = r.status == platform::TaskStatus::Faulted; });
    w.Run(0.5);
    const bool last = launch == platform::LocalRemoteConfig::kFetchesPerHour;
    EXPECT_EQ(faulted, last) << "launch " << launch;
    if (last) {
      const auto info = w.services->remoteConfig.Info();
      EXPECT_EQ(info.failureReason, platform::FetchFailureReason::Throttled);
      // The hour runs from the first fetch, made at kStart, and not from the refused one.
      EXPECT_EQ(info.throttledEndUtcMillis, kStart + 3'600'000);
    }
  }
  w.Start(kStart + 3'600'000);
  // Starts as true, so a callback that never came would fail the test. The time is exactly one
  // hour after the first fetch, which shows that the end of the throttle is itself already
  // allowed.
  bool faulted = true;
  w.services->remoteConfig.Fetch(
      0, [&](const platform::TaskResult& r) { faulted = r.status == platform::TaskStatus::Faulted; });
  w.Run(0.5);
  EXPECT_FALSE(faulted) << "an hour after the first";
}

}  // namespace
}  // namespace services_test
