// The ads manager and the app-open ads against a scripted ad service: the pacing rules read from the remote
// settings, and the one answer of every rewarded request, whatever order the service reports things in.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>

#include "core/data_game.hpp"
#include "core/game_context.hpp"
#include "core/game_manager.hpp"
#include "core/get_set_time_save.hpp"
#include "core/player_prefs.hpp"
#include "engine/log/trace.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/tween/tween.hpp"
#include "platform/ads.hpp"
#include "services/ads_manager.hpp"
#include "services/app_open_ad_manager.hpp"
#include "services/remote_settings.hpp"

namespace {

using platform::AdEvent;
using platform::AdEventKind;
using platform::AdUnit;

// Answers what the test tells it and reports only when the test says so.
struct ScriptedAds : platform::AdService {
  std::vector<std::pair<int, Listener>> listeners;
  // A unit without an entry counts as not ready. Tests set the entries themselves, because Load
  // does nothing here.
  std::map<AdUnit, bool> ready;
  bool online = true;
  bool initialised = false;
  std::vector<std::string> shown;

  int Subscribe(Listener l) override {
    listeners.emplace_back(int(listeners.size()) + 1, std::move(l));
    return int(listeners.size());
  }
  void Unsubscribe(int id) override {
    std::erase_if(listeners, [id](auto& l) { return l.first == id; });
  }
  void Initialise(const std::string&) override {}
  bool IsInitialised() const override { return initialised; }
  void Load(AdUnit, const std::string&) override {}
  bool IsReady(AdUnit unit) const override { return ready.count(unit) && ready.at(unit); }
  // Showing uses up the loaded ad, so the unit is not ready again until a test says so. No event
  // follows by itself: the test reports Displayed, Hidden and the rest in whatever order it wants
  // to try.
  void Show(AdUnit unit) override {
    shown.push_back(platform::UnitName(unit));
    ready[unit] = false;
  }
  void SetBannerVisible(bool) override {}
  bool NetworkReachable() const override { return online; }
  void ShowDebugger() override {}
  void Report(AdEventKind kind, AdUnit unit) {
    AdEvent e;
    e.kind = kind;
    e.unit = unit;
    // Loops over a copy, because a listener may subscribe or unsubscribe while it is called, and
    // that would invalidate a loop over the real list.
    const auto copy = listeners;
    for (auto& [id, l] : copy) l(e);
  }
};

// A world with both ad managers on the scripted service. Time moves only through Step and RunFor,
// and the settings object is shared with the managers, so a test can change it while they run.
struct AdsWorld : ::testing::Test {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("gt_ads_test_" + std::to_string(::getpid()));
  std::unique_ptr<eng::PrefStore> prefs;
  ScriptedAds service;  // outlives the world, whose managers leave it when destroyed
  eng::World world;
  std::shared_ptr<InformationProject> settings = std::make_shared<InformationProject>();
  AdsManager* ads = nullptr;
  AppOpenAdManager* appOpen = nullptr;
  Morvane::Dev::GameManager* gm = nullptr;
  std::vector<std::string> toasts, events;

  AdsWorld() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    prefs = std::make_unique<eng::PrefStore>(dir / "prefs.json");
    world.CreateScene("GamePlay");
    world.Install<eng::TweenSystem>();
    world.Provide(prefs.get());
    world.Provide<platform::AdService>(&service);
    world.GetClock().SetStartUtcMillis(1'767'225'600'000);
    GameContext::Set(&world);
    // Remote settings are static, so values from an earlier test are dropped here.
    RemoteSettings::Clear();
    eng::Trace::SetSink([this](std::string_view kind, std::string_view name, const nlohmann::json&) {
      if (kind == "toast") toasts.emplace_back(name);
      if (kind == "analytics") events.emplace_back(name);
    });
    settings->showAds = true;
    settings->mediationSdkKey = "key";
    settings->interstitialAdUnitId = settings->rewardedAdUnitId = settings->bannerAdUnitId = "unit";
    settings->appOpenAdUnitId = settings->appOpenAdUnitIdTest = "unit";
    eng::Object& gmObject = world.CreateObject("GameManager");
    gm = &gmObject.Add<Morvane::Dev::GameManager>();
    eng::Object& o = world.CreateObject("Ads");
    // Kept inactive until both managers have their settings, so that neither starts without them.
    o.SetActive(false);
    ads = &o.Add<AdsManager>();
    ads->informationProject = settings;
    appOpen = &o.Add<AppOpenAdManager>();
    appOpen->informationProject = settings;
    o.SetActive(true);
    Step();
    // Sent after a first step, once the managers are active; the service does not report that it
    // is initialised by itself.
    service.Report(AdEventKind::Initialised, AdUnit::Interstitial);
  }
  ~AdsWorld() override {
    // The world is destroyed after this body, and toasts and events, declared below it, even
    // before the world. Clearing the sink here keeps a trace made during teardown from writing
    // into vectors that are gone.
    eng::Trace::SetSink(nullptr);
    GameContext::Set(nullptr);
    std::filesystem::remove_all(dir);
  }
  void Step() { world.Step(1.0 / 60); }
  void RunFor(double seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5); ++i) Step();
  }
  // Stores a date-time `seconds` ago (negative: in the future, as after the clock was set back).
  static void StoreAgo(const char* key, double seconds) {
    GetSetTimeSave::SetTime(
        key, {GetSetTimeSave::Now().ticks - int64_t(seconds * GetSetTimeSave::kTicksPerSecond)});
  }
};

// Means that the remote key is left unset, so the game's own default is what gets tested. It
// cannot be 0, because 0 is a real value in the case with no wait after a reward.
constexpr int kDefault = -1;

// The cases pin the edges. With nothing set, level 3 is the first of the levels from 1 up to get
// an ad, and a gap of exactly 35 s is enough. The level count must exceed the remote number: with
// 3, three levels are refused and four pass. A stored time in the future does not block. Enough
// levels override the interstitial gap but not the reward gap, and the counter returns to 0 even
// when the reward then blocks the ad.
TEST_F(AdsWorld, InterstitialPacingFollowsTheRemoteSettings) {
  struct Case {
    const char* name;
    int interDelay = kDefault, levelsNeeded = kDefault, rewardDelay = kDefault, startLevel = kDefault;
    std::optional<double> sinceInter, sinceReward;
    int levelsSince = 0;
    int level = 5;
    bool due;
    int counterAfter = -1;  // -1: unchanged
  } cases[] = {
      {.name = "first launch at level 3", .level = 3, .due = true},
      {.name = "first launch at level 2", .level = 2, .due = false},
      {.name = "first launch at level 1", .level = 1, .due = false},
      {.name = "level 0 skips the start level", .level = 0, .due = true},
      {.name = "interstitial 20 s ago", .sinceInter = 20, .due = false},
      {.name = "interstitial exactly 35 s ago", .sinceInter = 35, .due = true},
      {.name = "two levels since it", .sinceInter = 20, .levelsSince = 2, .due = true, .counterAfter = 0},
      {.name = "one level since it", .sinceInter = 20, .levelsSince = 1, .due = false, .counterAfter = 1},
      {.name = "two levels, but a reward 10 s ago",
       .sinceInter = 20,
       .sinceReward = 10,
       .levelsSince = 2,
       .due = false,
       .counterAfter = 0},
      {.name = "reward 10 s ago", .sinceReward = 10, .due = false},
      {.name = "reward 40 s ago", .sinceReward = 40, .due = true},
      {.name = "clock set back", .sinceInter = -100, .sinceReward = -100, .due = true},
      {.name = "remote: 10 s between interstitials", .interDelay = 10, .sinceInter = 20, .due = true},
      {.name = "remote: 3 levels, 3 played",
       .levelsNeeded = 3,
       .sinceInter = 20,
       .levelsSince = 3,
       .due = false},
      {.name = "remote: 3 levels, 4 played",
       .levelsNeeded = 3,
       .sinceInter = 20,
       .levelsSince = 4,
       .due = true,
       .counterAfter = 0},
      {.name = "remote: no wait after a reward", .rewardDelay = 0, .sinceReward = 1, .due = true},
      {.name = "remote: start at level 6", .startLevel = 6, .level = 5, .due = false},
      {.name = "remote: start at level 5", .startLevel = 5, .level = 5, .due = true},
  };
  for (const Case& c : cases) {
    RemoteSettings::Clear();
    const auto setRemote = [](const char* key, int v) {
      if (v != kDefault) RemoteSettings::SetInt(key, v);
    };
    setRemote(DataGame::time_Delay_Show_BetweenInterToInter_Remote, c.interDelay);
    setRemote(DataGame::count_PlayLevel_Show_Inter_Remote, c.levelsNeeded);
    setRemote(DataGame::time_Delay_Show_BetweenRewardToInter_Remote, c.rewardDelay);
    setRemote(DataGame::level_Start_Show_Inter_Remote, c.startLevel);
    // Without stored times a case counts as never having shown an ad; deleting them keeps one
    // case's times out of the next.
    for (const char* key :
         {DataGame::timeShowInterAdsBetween_Inter_Inter, DataGame::timeShowInterAdsBetween_Reward_Inter})
      PlayerPrefs::DeleteKey(key);
    if (c.sinceInter) StoreAgo(DataGame::timeShowInterAdsBetween_Inter_Inter, *c.sinceInter);
    if (c.sinceReward) StoreAgo(DataGame::timeShowInterAdsBetween_Reward_Inter, *c.sinceReward);
    // Easy to mix up: this field counts the levels played since the last ad, while the DataGame
    // key of the same name, set above, holds the number needed.
    ads->count_PlayLevel_Show_Inter_Remote = c.levelsSince;
    gm->numberLevelCurrent = c.level;
    // The check may itself reset the counter, so it is called once per case and the counter is
    // read only afterwards.
    EXPECT_EQ(ads->CheckCanShowInterestitial(), c.due) << c.name;
    EXPECT_EQ(ads->count_PlayLevel_Show_Inter_Remote, c.counterAfter < 0 ? c.levelsSince : c.counterAfter)
        << c.name;
  }
}

// The same kind of edges for the app-open ad: by default 10 s is too soon and exactly 35 s is
// enough. A remote 5 lets 10 s pass, and a remote 60 refuses 40 s.
TEST_F(AdsWorld, AppOpenPacingFollowsItsRemoteDelay) {
  struct Case {
    const char* name;
    int delay;
    std::optional<double> sinceLastAd;
    bool allowed;
  } cases[] = {
      {"never a full-screen ad", kDefault, std::nullopt, true},
      {"10 s after one", kDefault, 10, false},
      {"40 s after one", kDefault, 40, true},
      {"exactly 35 s after", kDefault, 35, true},
      {"remote 5 s, 10 s after", 5, 10, true},
      {"remote 60 s, 40 s after", 60, 40, false},
      {"clock set back", kDefault, -50, true},
  };
  for (const Case& c : cases) {
    RemoteSettings::Clear();
    if (c.delay != kDefault) RemoteSettings::SetInt(DataGame::time_Delay_Show_OpenAds_Remote, c.delay);
    PlayerPrefs::DeleteKey(DataGame::timeShowInterAds_OpenAds);
    if (c.sinceLastAd) StoreAgo(DataGame::timeShowInterAds_OpenAds, *c.sinceLastAd);
    EXPECT_EQ(appOpen->CheckCanShowOpenAds(), c.allowed) << c.name;
  }
}

TEST_F(AdsWorld, TheForegroundShowsTheAppOpenAdOnlyWhenNothingElseIsServed) {
  // Only the event is sent, and ready has no entry for AppOpen, so the ad shown at the end cannot
  // depend on IsReady.
  service.Report(AdEventKind::Loaded, AdUnit::AppOpen);
  service.ready[AdUnit::Rewarded] = true;
  ads->ShowRewardedAd([](bool) {});
  service.Report(AdEventKind::AppForeground, AdUnit::AppOpen);
  EXPECT_EQ(service.shown, std::vector<std::string>{"Rewarded"}) << "a rewarded ad is being served";
  service.Report(AdEventKind::RewardReceived, AdUnit::Rewarded);
  service.Report(AdEventKind::Hidden, AdUnit::Rewarded);
  RunFor(0.1);
  // Puts the last full-screen ad 40 s back, beyond the 35 s default, so that pacing does not hold
  // back the second foreground.
  StoreAgo(DataGame::timeShowInterAds_OpenAds, 40);
  service.Report(AdEventKind::AppForeground, AdUnit::AppOpen);
  EXPECT_EQ(service.shown, (std::vector<std::string>{"Rewarded", "AppOpen"}));
}

// A rewarded case is a line of words: "ready" (an ad has loaded and says so), "offline", "ask" (a request,
// numbered from 1), an event of the rewarded unit by its name, "wait S".
struct RewardCase {
  const char* name;
  const char* script;
  std::vector<std::string> answers;  // "N:true" in the order given
  std::vector<std::string> toasts;
};

// A reward that comes right after Hidden still counts, but one second without it gives false, so
// the answer must be held back briefly after the close. With no ad ready, the request is still
// open at 2.9 s and refused by 3.2 s; an ad that loads in between is shown for it. A second
// request made during the first is refused at once, which is why 2:false comes before 1:true.
TEST_F(AdsWorld, EveryRewardedRequestGetsExactlyOneAnswer) {
  const RewardCase cases[] = {
      {"watched to the end", "ready ask Displayed RewardReceived wait 0.1 Hidden wait 1", {"1:true"}, {}},
      {"hidden before its reward", "ready ask Displayed Hidden RewardReceived wait 1", {"1:true"}, {}},
      {"closed early", "ready ask Displayed Hidden wait 1", {"1:false"}, {"Unfinished advertisement!"}},
      {"fails to display", "ready ask DisplayFailed wait 1", {"1:false"}, {"Something Went Wrong!"}},
      {"offline", "offline ask wait 1", {"1:false"}, {"Not Connect!"}},
      {"no ad within the wait", "ask wait 2.9", {}, {}},
      {"no ad within the wait, then", "ask wait 3.2", {"1:false"}, {"No Ads"}},
      {"ready 1 s into the wait",
       "ask wait 1 ready wait 0.1 Displayed RewardReceived Hidden wait 1",
       {"1:true"},
       {}},
      {"asked twice", "ready ask ask Displayed RewardReceived Hidden wait 1", {"2:false", "1:true"}, {}},
      {"a second reward report", "ready ask RewardReceived RewardReceived Hidden wait 1", {"1:true"}, {}},
      {"asked again after an answer",
       "ready ask Hidden wait 1 ready ask RewardReceived Hidden wait 1",
       {"1:false", "2:true"},
       {"Unfinished advertisement!"}},
  };
  for (const RewardCase& c : cases) {
    std::vector<std::string> answers;
    toasts.clear();
    service.ready.clear();
    service.online = true;
    int asked = 0;
    std::istringstream words(c.script);
    for (std::string w; words >> w;) {
      if (w == "ready") {
        // Readiness is set before the event, because a waiting request may look for the ad as soon
        // as Loaded arrives.
        service.ready[AdUnit::Rewarded] = true;
        service.Report(AdEventKind::Loaded, AdUnit::Rewarded);
      } else if (w == "offline")
        service.online = false;
      else if (w == "ask") {
        // The number is copied into the callback, so an answer names its own request even when a
        // later one is answered first.
        const int n = ++asked;
        ads->ShowRewardedAd(
            [&answers, n](bool watched) { answers.push_back(fmt::format("{}:{}", n, watched)); });
      } else if (w == "wait") {
        double s = 0;
        // Takes the next word as the number of seconds, so the loop does not see it as a step.
        words >> s;
        RunFor(s);
      } else {
        static const std::map<std::string, AdEventKind> kinds = {
            {"Displayed", AdEventKind::Displayed},
            {"DisplayFailed", AdEventKind::DisplayFailed},
            {"Hidden", AdEventKind::Hidden},
            {"RewardReceived", AdEventKind::RewardReceived}};
        // A mistyped word stops the test here instead of being silently skipped.
        ASSERT_TRUE(kinds.count(w)) << w;
        service.Report(kinds.at(w), AdUnit::Rewarded);
      }
    }
    EXPECT_EQ(answers, c.answers) << c.name;
    EXPECT_EQ(toasts, c.toasts) << c.name;
    // Cases without an answer are left out, since their request is still open at this point.
    if (!c.answers.empty())
      EXPECT_FALSE(ads->isShowingInterOrReward) << c.name << ": the app-open ad may show again";
    // The callbacks hold a reference to this round's answers, so a request still waiting, as after
    // 2.9 s, has to be answered before that vector goes out of scope.
    RunFor(4);  // whatever the case left waiting ends before the next
  }
}

TEST_F(AdsWorld, AnInterstitialCallsBackOnceBeforeReturningInEveryCase) {
  struct Case {
    const char* name;
    bool adsOn, ready, due;
    const char* event;  // sent, or ""
    bool shown;
  } cases[] = {
      {"ads off", false, true, true, "", false},
      {"not due", true, true, false, "", false},
      {"due, none ready", true, false, true, "SHOW_INTER_FAIL", false},
      {"due and ready", true, true, true, "SHOW_INTER_SUCCESS", true},
  };
  for (const Case& c : cases) {
    settings->showAds = c.adsOn;
    service.ready[AdUnit::Interstitial] = c.ready;
    service.shown.clear();
    events.clear();
    // Uses the start level to decide: level 5 is past it, level 1 is before it.
    gm->numberLevelCurrent = c.due ? 5 : 1;
    int calls = 0;
    ads->ShowInterstitial([&calls] { ++calls; });
    // No step is run in between, so the callback must have come before ShowInterstitial returned,
    // even while the ad is still open.
    EXPECT_EQ(calls, 1) << c.name;
    EXPECT_EQ(!service.shown.empty(), c.shown) << c.name;
    const bool sent = std::find(events.begin(), events.end(), c.event) != events.end();
    // A case with an empty event name passes without looking at the events.
    EXPECT_TRUE(*c.event == 0 || sent) << c.name;
    EXPECT_EQ(ads->isShowingInterOrReward, c.shown) << c.name;
    // Ends the ad that was shown; the count is then checked again, because closing must not run
    // the callback a second time.
    if (c.shown) service.Report(AdEventKind::Hidden, AdUnit::Interstitial);
    EXPECT_EQ(calls, 1) << c.name << ": the close calls nothing more";
    // A stored time from this case would otherwise hold back the interstitial of a later one.
    PlayerPrefs::DeleteKey(DataGame::timeShowInterAdsBetween_Inter_Inter);
  }
}

}  // namespace
