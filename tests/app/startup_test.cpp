#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/game_app.hpp"
#include "engine/prefs/pref_store.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/ui_system.hpp"

namespace {

// Runs the real game off screen from a fresh or a returning profile and reports when the gameplay scene appears.
struct Startup : ::testing::Test {
  std::filesystem::path profile = std::filesystem::temp_directory_path() / ("gt_startup_test_" + std::to_string(::getpid()));
  Startup() {
    std::filesystem::remove_all(profile);
    std::filesystem::create_directories(profile);
  }
  ~Startup() override { std::filesystem::remove_all(profile); }
  double SecondsUntilGameplay() {
    AppOptions o;
    o.window = false;
    o.audioDevice = false;
    o.profile = profile;
    o.startUtcMillis = 0;
    o.settleLoads = true;  // the timeline of the screens, whatever the speed of the machine
    GameApp app(o);
    app.Boot();
    for (int frame = 1; frame <= 600; ++frame) {
      app.Frame(1.0 / 60);
      if (app.World().FindScene("GamePlay")) return frame / 60.0;
    }
    return -1;
  }
};

TEST_F(Startup, TheFirstLaunchActivatesDuringTheBarLaterOnesAtItsEnd) {
  const double first = SecondsUntilGameplay();
  EXPECT_GT(first, 1.15);
  EXPECT_LT(first, 1.4) << "activated as soon as it loaded, while the bar holds at 60 %";
  {
    eng::PrefStore prefs(profile / "prefs.json");
    prefs.SetInt("firstOpen", 1);
    prefs.Save();
  }
  const double later = SecondsUntilGameplay();
  EXPECT_GT(later, 3.25) << "held until the bar reached 100 %: 1.2 s, then 1.5 s of waiting, then 0.6 s";
  EXPECT_LT(later, 3.5);
}

// Once the bar has gone, its panel takes no touch: the bottom of the screen belongs to the game again.
TEST_F(Startup, TheLoadingPanelLetsTouchesThroughOnceItIsGone) {
  AppOptions o;
  o.window = false;
  o.audioDevice = false;
  o.profile = profile;
  o.startUtcMillis = 0;
  o.settleLoads = true;
  GameApp app(o);
  app.Boot();
  auto& ui = app.World().Get<eng::UiSystem>();
  const eng::Vec2 bar{270, 795};  // the loading bar, at the default 540 x 960
  app.Frame(1.0 / 60);
  EXPECT_TRUE(ui.WantsPointer(bar)) << "the panel holds the pointer while it shows";
  for (int frame = 0; frame < 5 * 60; ++frame) app.Frame(1.0 / 60);
  EXPECT_FALSE(ui.WantsPointer(bar));
}

}  // namespace
