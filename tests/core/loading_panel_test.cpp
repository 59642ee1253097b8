/*
 * Tests a loading bar on a world stepped by hand. The fixture builds the panel from inline YAML;
 * the tests start a run, advance it in 60 Hz frames, then read the bar through its percent label
 * and count the callbacks.
 */
#include <gtest/gtest.h>

#include "core/game_context.hpp"
#include "core/loading_panel.hpp"
#include "engine/assets/loader.hpp"
#include "engine/assets/yaml_reader.hpp"
#include "engine/tween/tween.hpp"

namespace {

struct LoadingFixture : ::testing::Test {
  eng::World world;
  LoadingFixture() {
    world.CreateScene("Test");
    world.Install<eng::TweenSystem>();
    GameContext::Set(&world);
  }
  // The context holds a pointer to this world, so it is cleared in the body, before the members
  // are destroyed.
  ~LoadingFixture() override { GameContext::Set(nullptr); }
  LoadingPanel* Build() {
    auto t = std::make_shared<eng::ObjectTemplate>(eng::ReadYamlText(R"(
name: Panel
components:
  - LoadingPanel: {textValue: ./Percent}
children:
  - name: Percent
    components: [{Text: {}}]
)", "panel.yaml"), "panel.yaml");
    return eng::BuildFromTemplate(world, t, {}).Get<LoadingPanel>();
  }
  void Run(double s) {
    // Truncation alone could lose a frame when the product lands just under a whole number; adding
    // 0.5 rounds, so 1.2 s gives 72 steps.
    for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) world.Step(1.0 / 60);
  }
  std::string Label(LoadingPanel* p) { return p->textValue->text; }
};

TEST_F(LoadingFixture, TheBarHoldsAtItsTargetUntilReleasedThenEnds) {
  LoadingPanel* panel = Build();
  ASSERT_EQ(LoadingPanel::Instance(), panel);
  int canShow = 0, ended = 0;
  panel->ShowLoading(2, 60, [&] { ++canShow; }, true, [&] { ++ended; });
  Run(1.2);
  EXPECT_EQ(Label(panel), "60%");
  EXPECT_EQ(canShow, 1);
  Run(3);
  EXPECT_EQ(Label(panel), "60%") << "held until released";
  EXPECT_EQ(ended, 0);
  panel->ResumeLoad();
  // At the pace of a linear 2 s run the last 40 % would take 0.8 s; after the release 0.7 s must
  // be enough.
  Run(0.7);
  EXPECT_EQ(Label(panel), "100%");
  EXPECT_EQ(ended, 1);
}

TEST_F(LoadingFixture, EdgeCases) {
  LoadingPanel* panel = Build();
  LoadingPanel* second = Build();
  EXPECT_EQ(LoadingPanel::Instance(), panel) << "a second panel removes itself";
  EXPECT_EQ(second, nullptr) << "its object is gone";

  int canShow = 0, ended = 0;
  panel->ShowLoading(0, 60, [&] { ++canShow; }, true, [&] { ++ended; });
  Run(1);
  EXPECT_EQ(canShow, 1);
  EXPECT_EQ(ended, 0) << "a zero-length run only says it can show";

  panel->ShowLoading(2, 5, nullptr, true, nullptr);
  Run(2);
  EXPECT_EQ(Label(panel), "10%") << "a target below 10 % holds at 10 %";
  // Elapsed time comes first, then the duration: 2.2 s of 2 s would be 110 % and is capped.
  EXPECT_EQ(LoadingPanel::Percent(2.2f, 2), 100);
  EXPECT_EQ(LoadingPanel::Percent(0.25f, 2), 12) << "12.5 rounds to the even neighbour";
}

}  // namespace
