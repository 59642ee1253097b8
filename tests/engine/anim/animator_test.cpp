/*
 * Tests the animator from YAML text to moving objects. A controller is parsed into states and
 * clips, playing a state binds its curves to objects and properties by name, and world steps then
 * sample keys, go on to a next state and fire events. The fixture holds one animated panel with a
 * child badge. Bad content must throw an error with file and line, either when it is read or when
 * it is played.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_system.hpp"
#include "engine/assets/yaml_reader.hpp"
#include "engine/scene/world.hpp"

namespace eng {
namespace {

std::shared_ptr<const AnimatorController> Controller(const std::string& yaml) {
  return std::make_shared<const AnimatorController>(
      ReadAnimatorController(ReadYamlText(yaml, "panel.anim.yaml")));
}

// A component with a value of its own to animate, as sprites and graphics have.
struct Glow : Component, Animatable {
  explicit Glow(std::string name = "Glow") : name_(std::move(name)) {}
  std::string_view AnimatableName() const override { return name_; }
  // The accessors capture this, so they are valid just as long as the component lives.
  void ListAnimatable(std::vector<AnimatableProperty>& out) override {
    out.push_back({"glow", AnimatableKind::Float, [this] { return glow; }, [this](float v) { glow = v; }});
  }
  float glow = 0;
  std::string name_;
};

// Clips and states differ in case, so a test can tell which name was looked up. The clip show has
// no length and ends at its last key, 0.5 s; hide neither loops nor has a next state, so it holds
// at its end.
const char* kPanel = R"(
states:
  Show: {clip: show, next: Idle}
  Idle: {clip: idle}
  Hide: {clip: hide}
clips:
  show:
    curves:
      - {property: position.x, keys: [[0, 0], [0.5, 100]]}
      - {path: Badge, property: scale.y, keys: [[0, 0, outQuad], [0.5, 1]]}
      - {path: Badge, property: active, keys: [[0, false], [0.25, true]]}
  idle:
    length: 1
    loop: true
    curves:
      - {property: rotation, keys: [[0, 0], [1, 360]]}
    events:
      - {time: 0.5, name: Beat}
  hide:
    length: 0.4
    events:
      - {time: 0.4, name: Hidden}
)";

// Member order matters: the objects need the world and its scene first, and badge is made under
// panel so that the path Badge finds it.
struct AnimatorTest : ::testing::Test {
  World world;
  Scene& scene = world.CreateScene("Test");
  AnimatorSystem& system = world.Install<AnimatorSystem>();
  Object& panel = world.CreateObject("Panel");
  Object& badge = world.CreateObject("Badge", &panel);
  Animator& animator = panel.Add<Animator>();
  void Run(double seconds, double step = 0.05) {
    // The slack absorbs the error of adding step repeatedly, which could otherwise cause one step
    // too many: 0.25 s in steps of 0.05 is 5 steps.
    for (double t = 0; t < seconds - 1e-9; t += step) world.Step(step);
  }
};

TEST_F(AnimatorTest, PlaysStatesSamplesKeysAndReportsLengthsAndTime) {
  animator.SetController(Controller(kPanel));
  EXPECT_EQ(animator.ClipLength("show"), 0.5f);
  EXPECT_EQ(animator.ClipLength("hide"), 0.4f) << "an explicit length wins over the last key";
  // An unknown clip name yields 0 here, whereas playing an unknown state throws.
  EXPECT_EQ(animator.ClipLength("Shw"), 0.f);
  EXPECT_EQ(animator.ClipNames(), (std::vector<std::string>{"show", "idle", "hide"}));
  EXPECT_TRUE(animator.HasState("Show"));
  EXPECT_FALSE(animator.HasState("show")) << "with a states table, clips are not states by themselves";

  animator.PlayState("Show");
  EXPECT_EQ(animator.CurrentStateName(), "Show");
  EXPECT_FALSE(badge.ActiveSelf()) << "the first key's pose is applied at once";
  // Half of the 0.5 s clip: x is halfway to 100, and outQuad gives 1 - 0.5 * 0.5 = 0.75.
  Run(0.25);
  EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-4);
  EXPECT_NEAR(panel.LocalPosition().x, 50, 1e-3);
  EXPECT_NEAR(badge.LocalScale().y, 0.75f, 1e-3) << "outQuad at half way";
  EXPECT_TRUE(badge.ActiveSelf()) << "bools are held, then switch on their key";

  Run(0.25);
  EXPECT_EQ(animator.CurrentStateName(), "Idle") << "a clip that ends goes on to its next state";
  EXPECT_NEAR(panel.LocalPosition().x, 100, 1e-3) << "the last pose of Show stays";

  animator.PlayState("Show", 0, 0.5f);
  EXPECT_NEAR(panel.LocalPosition().x, 50, 1e-3) << "play from a normalised time";
}

TEST_F(AnimatorTest, LoopsCountOnAndFireEventsOncePerRun) {
  animator.SetController(Controller(kPanel));
  int beats = 0;
  // The listener has to be in place before the clip reaches its event, since an event without a
  // receiver throws.
  animator.EventNamed("Beat").AddListener([&](const EventArgs& e) {
    ++beats;
    EXPECT_EQ(e.object, &panel);
  });
  animator.PlayState("Idle");
  Run(2.6, 0.1);
  EXPECT_EQ(beats, 3) << "at 0.5, 1.5 and 2.5";
  // Normalised time counts the full loops too; the pose uses just the fraction, 0.6 of 360
  // degrees.
  EXPECT_NEAR(animator.NormalizedTime(), 2.6f, 1e-3);
  EXPECT_NEAR(panel.LocalRotation(), 0.6f * 360, 0.1);

  int hidden = 0;
  animator.EventNamed("Hidden").AddListener([&](const EventArgs&) { ++hidden; });
  animator.PlayState("Hide");
  Run(1.0);
  EXPECT_EQ(hidden, 1) << "an event at the end of a clip that holds fires once";
  EXPECT_EQ(animator.NormalizedTime(), 1.f);
}

TEST_F(AnimatorTest, UpdateModeSpeedAndEnabledDecideWhetherTimeMoves) {
  animator.SetController(Controller(kPanel));
  world.GetClock().SetTimeScale(0);
  animator.PlayState("Show");
  Run(0.25);
  EXPECT_EQ(animator.NormalizedTime(), 0.f) << "game time stands still";
  animator.SetUpdateMode(AnimatorUpdateMode::Unscaled);
  Run(0.25);
  EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-4) << "real time runs on";

  animator.SetSpeed(2);
  animator.PlayState("Show");
  // One step of 0.125 s at speed 2 advances 0.25 s, half of the clip.
  Run(0.125, 0.125);
  EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-4);

  animator.SetEnabled(false);
  animator.PlayState("Show", 0, 0.25f);
  Run(0.5);
  EXPECT_NEAR(animator.NormalizedTime(), 0.25f, 1e-4) << "a disabled animator holds";

  const auto ctrl =
      Controller("default: Idle\nupdateMode: unscaled\nclips:\n  Idle: {length: 1, loop: true}\n");
  EXPECT_EQ(ctrl->updateMode, AnimatorUpdateMode::Unscaled);
  animator.SetController(ctrl);
  animator.SetEnabled(true);
  EXPECT_EQ(animator.CurrentStateName(), "Idle") << "enabling starts over in the default state";
  EXPECT_EQ(animator.UpdateMode(), AnimatorUpdateMode::Unscaled);
  // Moves the time away from 0 so that the restart below shows. It advances although the time
  // scale is still 0, because the mode is unscaled.
  Run(0.5);
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_EQ(animator.NormalizedTime(), 0.f) << "so does activating the object";
}

TEST_F(AnimatorTest, ComponentPropertiesAndColoursAreFoundByName) {
  Glow& a = badge.Add<Glow>("Halo");
  Glow& b = badge.Add<Glow>("Rim");
  animator.SetController(Controller(R"(
clips:
  pick:
    curves:
      - {path: Badge, component: Rim, property: glow, keys: [[0, 0], [1, 10]]}
  either:
    curves:
      - {path: Badge, property: glow, keys: [[0, 1]]}
)"));
  // Without a states table the clip names serve as states. Playing applies the pose itself, so no
  // step is needed: halfway from 0 to 10 is 5.
  animator.PlayState("pick", 0, 0.5f);
  EXPECT_EQ(a.glow, 0);
  EXPECT_NEAR(b.glow, 5, 1e-4);
  try {
    animator.PlayState("either");
    FAIL() << "two components offer 'glow' and the curve names neither";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.Line(), 8);
    EXPECT_NE(e.Message().find("Halo"), std::string::npos) << e.what();
  }
}

TEST_F(AnimatorTest, DestroyedTargetsAreSkipped) {
  animator.SetController(Controller(kPanel));
  animator.PlayState("Show");
  // The badge goes after its curves were bound, so later steps meet targets that no longer exist.
  world.Destroy(badge);
  Run(0.2);
  EXPECT_GT(panel.LocalPosition().x, 0) << "the rest of the clip goes on";
}

// Faults in content surface with the file and line, whether found on reading or on first play.
TEST(AnimatorContent, BadControllersAreLoud) {
  struct Case {
    const char* yaml;
    int line;
    const char* name;
  };
  const Case cases[] = {
      {"clips:\n  a:\n    curves:\n      - {property: rotation, keys: [[0.5, 1], [0.2, 2]]}\n", 4, ""},
      {"clips:\n  a:\n    curves:\n      - {property: rotation, keys: [[0, 1, outBak]]}\n", 4, "outBak"},
      {"clips:\n  a: {}\nstates:\n  Show: {clip: b}\n", 4, "b"},
      {"clips:\n  a: {}\ndefault: Idle\n", 3, "Idle"},
      {"clips:\n  a: {}\nupdateMode: paused\n", 3, "paused"},
      {"clips:\n  a: {loops: true}\n", 2, "loops"},
      {"clips:\n  a:\n    length: 0.1\n    events: [{time: 0.2, name: X}]\n", 3, "a"},
      {"clips:\n  a:\n    curves:\n      - {property: active, keys: [[0, true], [1, 0.5]]}\n", 4, "active"},
  };
  for (const Case& c : cases) {
    try {
      Controller(c.yaml);
      // Not fatal, so the remaining cases still run.
      ADD_FAILURE() << "accepted:\n" << c.yaml;
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), "panel.anim.yaml");
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_EQ(e.Name(), c.name) << e.what();
    }
  }
}

TEST_F(AnimatorTest, MissingStatesPathsPropertiesAndReceiversAreLoud) {
  // Unlike the cases above, this text reads without error; its faults show when the curves and
  // events meet the objects and listeners.
  animator.SetController(Controller(R"(
clips:
  lost:
    curves:
      - {path: Badge/Star, property: rotation, keys: [[0, 1]]}
  odd:
    curves:
      - {path: Badge, property: wobble, keys: [[0, 1]]}
  flag:
    curves:
      - {property: active, keys: [[0, 1]]}
  shout:
    events: [{time: 0, name: Nobody}]
)"));
  struct Case {
    const char* state;
    int line;  // 0: the controller as a whole
  };
  for (const Case c :
       {Case{"Lsot", 0}, Case{"lost", 5}, Case{"odd", 8}, Case{"flag", 11}, Case{"shout", 13}}) {
    try {
      // The step belongs inside the try as well, because a fault may surface in either call.
      animator.PlayState(c.state);
      world.Step(0.1);
      ADD_FAILURE() << c.state << " played without a complaint";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), "panel.anim.yaml");
      EXPECT_EQ(e.Line(), c.line) << e.what();
    }
  }
}

}  // namespace
}  // namespace eng
