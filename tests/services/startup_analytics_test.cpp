// The services' start-up and the analytics sender against the local stand-ins: what starts after the
// platform's check, the opening events of a first and a later launch, the switch that stops every event, and
// the events as the service writes them.
#include "services_fixture.hpp"

namespace services_test {
namespace {

// Every launch below is timed from this fixed instant, so the results do not hang on the machine's
// own clock.
const int64_t kStart = Utc(2026, 3, 1, 14, 47);

// Each row is one launch. The crash reporter and the opening events need both a passed check and
// the analytics switch, while the stored remote values and the push subscription need the check
// alone. That is why "analytics off" still expects the last two flags to be true.
TEST(ServicesStartup, StartsWhatTheCheckAndTheAnalyticsSwitchAllow) {
  struct Case {
    const char* name;
    const char* analyticsMode;  // "fail": the platform's check reports the services unavailable
    bool pushAnalytics;
    bool crashStarted;
    std::vector<std::string> sent;
    bool remoteStored, subscribed;
  } cases[] = {
      {"all on", "ok", true, true, {"FIRST_OPEN", "SCREEN_VIEW"}, true, true},
      {"analytics off", "ok", false, false, {}, true, true},
      {"check failed", "fail", true, false, {}, false, false},
      {"slow check", "slow", true, true, {"FIRST_OPEN", "SCREEN_VIEW"}, true, true},
  };
  for (const Case& c : cases) {
    ServicesWorld w(std::string("startup") + c.analyticsMode);
    w.info->pushAnalytics = c.pushAnalytics;
    w.Start(kStart, {{"analytics", c.analyticsMode}});
    ServicesManager& manager = *w.BuildServices().Get<ServicesManager>();
    // Long enough for the "slow" row to get its answer, since that row expects the same result as
    // "all on".
    w.Run(5);
    EXPECT_EQ(w.services->crashReporter.Started(), c.crashStarted) << c.name;
    EXPECT_EQ(w.SentNames(), c.sent) << c.name;
    // The mark of a first opening is expected only where opening events went out, so a launch that
    // sent nothing does not use up the first opening.
    EXPECT_EQ(PlayerPrefs::HasKey("pushAnalyticsOpenFirst"), !c.sent.empty()) << c.name;
    EXPECT_EQ(PlayerPrefs::HasKey("Level_Start_Show_Inter"), c.remoteStored) << c.name;
    EXPECT_EQ(w.services->push.Topics().count("PrismelIncoming"), c.subscribed ? 1u : 0u) << c.name;
    const bool failed = std::string(c.analyticsMode) == "fail";
    EXPECT_EQ(manager.dependencyStatus == platform::DependencyStatus::Available, !failed) << c.name;
    EXPECT_EQ(w.Logged("Could not resolve all service dependencies: UnavailableOther"), failed) << c.name;
  }
}

// One world is launched three times, an hour apart, and its preferences carry over. The first
// launch finds no mark and sends FIRST_OPEN; the second and third find it and send AGAIN_OPEN
// instead.
TEST(ServicesStartup, TheFirstLaunchOpensFirstEveryLaterOneAgain) {
  ServicesWorld w("opening");
  for (int launch = 0; launch < 3; ++launch) {
    w.Start(kStart + launch * 3'600'000);
    w.BuildServices();
    w.Run(1);
  }
  EXPECT_EQ(w.SentNames(), (std::vector<std::string>{"FIRST_OPEN", "SCREEN_VIEW", "AGAIN_OPEN", "SCREEN_VIEW",
                                                     "AGAIN_OPEN", "SCREEN_VIEW"}));
  EXPECT_EQ(PlayerPrefs::GetInt("pushAnalyticsOpenFirst"), 1);
  EXPECT_TRUE(w.Logged("Enabling data collection."));
}

TEST(AnalyticsEvents, ParametersKeepTheirTypesAndTheSwitchStopsEverything) {
  ServicesWorld w("parameters");
  w.Start(kStart);
  // Run is not called in this test, so the opening events stay out of the file and the two lines
  // counted below are exactly the events logged here.
  AnalyticsEvents& sender = *w.BuildServices().Get<AnalyticsEvents>();
  ASSERT_EQ(&AnalyticsEvents::intance(), &sender) << "the scene's sender is the one everybody reaches";
  AnalyticsEvents::intance().LogEvent(
      "ad_impression",
      {{"value", 0.0125}, {"currency", "USD"}, {"precision", int64_t(3)}, {"network", "House"}});
  AnalyticsEvents::intance().LogEvent("LOSE_LEVEL_012");
  // Turned off after two events, to show that the switch is read for each event and not just once
  // at start-up.
  w.info->pushAnalytics = false;
  AnalyticsEvents::intance().LogEvent("WIN_LEVEL_012");

  const auto lines = JsonLines(w.services->analytics.SentFile());
  ASSERT_EQ(lines.size(), 2u);
  const auto& p = lines[0]["params"];
  EXPECT_TRUE(p["value"].is_number_float());
  EXPECT_DOUBLE_EQ(p["value"].get<double>(), 0.0125);
  EXPECT_EQ(p["currency"], "USD");
  EXPECT_TRUE(p["precision"].is_number_integer());
  EXPECT_EQ(p["network"], "House");
  EXPECT_EQ(lines[1]["name"], "LOSE_LEVEL_012");
  EXPECT_TRUE(lines[1]["params"].empty());
  // The trace follows every event the game reports, and says whether it reached the service.
  ASSERT_EQ(w.analytics.size(), 3u);
  EXPECT_TRUE(w.analytics[0].second["sent"].get<bool>());
  EXPECT_EQ(w.analytics[2].first, "WIN_LEVEL_012");
  EXPECT_FALSE(w.analytics[2].second["sent"].get<bool>());
}

TEST(AnalyticsEvents, ASecondServicesObjectRemovesItself) {
  ServicesWorld w("second");
  w.Start(kStart);
  AnalyticsEvents& first = *w.BuildServices().Get<AnalyticsEvents>();
  // Held through a handle because the object is expected to destroy itself during the next Run;
  // the handle then tests as false, where a reference would dangle.
  eng::Handle<eng::Object> second(&w.BuildServices());
  w.Run(1);
  EXPECT_FALSE(second) << "the copy is gone";
  EXPECT_EQ(&AnalyticsEvents::intance(), &first);
  EXPECT_EQ(w.SentNames(), (std::vector<std::string>{"FIRST_OPEN", "SCREEN_VIEW"})) << "opened once";
}

TEST(LocalAnalytics, OfflineEventsWaitForTheNextLaunchOnlineAndIdleTimeStartsASession) {
  ServicesWorld w("offline");
  w.Start(kStart, {{"analytics", "offline"}});
  // Logged straight to the service with no scene built, so no opening events mix with A, B and C.
  w.services->analytics.LogEvent("A", {});
  EXPECT_TRUE(JsonLines(w.services->analytics.SentFile()).empty());
  w.Start(kStart + 60'000);
  w.services->analytics.LogEvent("B", {});
  for (int minute = 0; minute < 31; ++minute) w.world->Step(60);  // past the 30-minute inactivity timeout
  w.services->analytics.LogEvent("C", {});
  const auto lines = JsonLines(w.services->analytics.SentFile());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "A");
  // A was held back and comes first once the second launch is online. B belongs to session 1, and
  // the 31 idle minutes before C pass the timeout, so C opens session 2.
  EXPECT_EQ(lines[1]["session"], 1);
  EXPECT_EQ(lines[2]["session"], 2);
  EXPECT_FALSE(std::filesystem::exists(w.services->analytics.PendingFile()));
}

}  // namespace
}  // namespace services_test
