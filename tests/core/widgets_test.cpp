/*
 * Tests UI widgets on objects built from inline YAML: screens that show and hide through animation
 * clips, a canvas group with an on and an off state, and toggles that switch pairs of child
 * objects. The fixture writes an animator controller to a temporary directory, opens an asset
 * database on it and passes the database's options to each build, so that the controller path in
 * the YAML can be resolved. Tests step the world through Run to check when callbacks and fades
 * have ended.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/game_context.hpp"
#include "core/ui_base.hpp"
#include "core/widgets.hpp"
#include "engine/anim/animator_system.hpp"
#include "engine/assets/asset_db.hpp"
#include "engine/assets/loader.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/assets/yaml_reader.hpp"
#include "engine/tween/tween.hpp"

namespace {

// A screen whose end operations are counted.
struct CountingScreen : UIBase {
  int showed = 0, hided = 0;
  void CallShowed() override {
    // The base still does its own work, so the counter observes the end of a show without
    // replacing it.
    UIBase::CallShowed();
    ++showed;
  }
  void CallHided() override {
    UIBase::CallHided();
    ++hided;
  }
};
// Runs during static initialisation, so the type name used in the YAML is known before a test
// builds a screen.
const bool registered = eng::RegisterComponent<CountingScreen>("CountingScreen", [](auto& t) { t.template Base<UIBase>(); });

struct WidgetFixture : ::testing::Test {
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("gt_widgets_test_" + std::to_string(::getpid()));
  std::unique_ptr<eng::AssetDb> db;
  eng::World world;
  WidgetFixture() {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "ui");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the database opens.
    std::ofstream(root / "ui" / "screen.anim.yaml") << R"(
states:
  Show: {clip: Show}
  Hide: {clip: Hide}
clips:
  Show: {length: 0.3, curves: [{component: CanvasGroup, property: alpha, keys: [[0, 0], [0.3, 1]]}]}
  Hide: {length: 0.2, curves: [{component: CanvasGroup, property: alpha, keys: [[0, 1], [0.2, 0]]}]}
)";
    db = std::make_unique<eng::AssetDb>(root);
    world.CreateScene("Test");
    world.Provide(db.get());
    world.Install<eng::TweenSystem>();
    world.Install<eng::AnimatorSystem>();
    GameContext::Set(&world);
  }
  ~WidgetFixture() override {
    GameContext::Set(nullptr);
    std::filesystem::remove_all(root);
  }
  eng::Object& Build(const char* yaml) {
    auto t = std::make_shared<eng::ObjectTemplate>(eng::ReadYamlText(yaml, "test.yaml"), "test.yaml");
    return eng::BuildFromTemplate(world, t, db->Options());
  }
  void Run(double s) {
    for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) world.Step(1.0 / 60);
  }
};

TEST_F(WidgetFixture, AScreenShowsAndHidesOnceAtATime) {
  auto* screen = Build(R"(
name: Screen
components:
  - CanvasGroup: {alpha: 0}
  - Animator: {controller: ui/screen.anim.yaml}
  - CountingScreen: {}
)").Get<CountingScreen>();
  screen->Hide();
  Run(0.5);
  EXPECT_EQ(screen->hided, 0) << "a screen never shown does not hide";

  screen->Show();
  screen->Show();
  // 15 frames end inside the 0.3 s clip; the 6 after them bring the time to 0.35 s.
  Run(0.25);
  EXPECT_EQ(screen->showed, 0);
  Run(0.1);
  EXPECT_EQ(screen->showed, 1) << "two shows play once, and the end comes after the clip";

  screen->Hide();
  screen->Hide();
  screen->Show();  // refused until the hide has ended
  Run(0.2);
  EXPECT_EQ(screen->hided, 0) << "the hide ends 0.1 s after its clip";
  Run(0.15);
  EXPECT_EQ(screen->hided, 1);
  EXPECT_EQ(screen->showed, 1);
  EXPECT_FALSE(screen->isOpenning);
}

TEST_F(WidgetFixture, AStateGroupSwitchesTouchAtOnceAndFades) {
  auto& o = Build(R"(
name: HintButton
components:
  - CanvasGroup: {alpha: 1}
  - StateCanvasGroup: {}
)");
  auto* state = o.Get<StateCanvasGroup>();
  auto* group = o.Get<eng::CanvasGroup>();
  EXPECT_TRUE(state->isState);
  state->SetState(false, 0.13f);
  EXPECT_FALSE(state->isState);
  EXPECT_FALSE(group->blocksRaycasts);
  // 9 frames make 0.15 s, past the 0.13 s fade, so 0.4 is where the off state rests and not a
  // point on the way.
  Run(0.15);
  EXPECT_NEAR(group->alpha, 0.4f, 1e-4);
  state->hasFade = false;
  state->SetState(true, 0.13f);
  EXPECT_FLOAT_EQ(group->alpha, 1.f) << "without a fade the change is immediate";

  // The starting state follows from alpha: 1 counted as on above, while 0.99 already counts as
  // off.
  auto& dim = Build("name: Dim\ncomponents: [{CanvasGroup: {alpha: 0.99}}, {StateCanvasGroup: {}}]\n");
  EXPECT_FALSE(dim.Get<StateCanvasGroup>()->isState);
}

TEST_F(WidgetFixture, TogglesShowTheirObjectsAndCallBack) {
  auto& o = Build(R"(
name: Music
components:
  - Toggle: {onObject: On, offObject: Off}
  - ToggeObject: {objectOn: On, objectOff: Off}
children:
  - name: On
  - name: Off
)");
  auto* toggle = o.Get<Morvane::Dev::Toggle>();
  std::vector<bool> heard;
  // Set before the callbacks are added, so the list records just the flip that follows.
  toggle->SetState(false);
  toggle->callbackState.push_back([&](bool s) { heard.push_back(s); });
  toggle->callbackState.push_back([&](bool s) { heard.push_back(s); });
  toggle->SetState(!toggle->isState);  // what a click does
  EXPECT_TRUE(o.Find("On")->ActiveSelf());
  EXPECT_FALSE(o.Find("Off")->ActiveSelf());
  EXPECT_EQ(heard, (std::vector<bool>{true, true}));

  // Both components drive the same two children, so this one starts with On active, as the toggle
  // left it.
  auto* pair = o.Get<ToggeObject>();
  int changes = 0;
  pair->callbackChangeStateAction = [&](bool) { ++changes; };
  pair->SetState(false);
  EXPECT_TRUE(o.Find("Off")->ActiveSelf());
  EXPECT_EQ(changes, 0) << "SetState fires no callback";
  pair->ChangeState();
  EXPECT_TRUE(pair->isState);
  EXPECT_EQ(changes, 1);
}

}  // namespace
