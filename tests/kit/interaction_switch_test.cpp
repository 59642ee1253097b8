/*
 * Checks the two jobs of a level's ControllInteractiveInGame: switching the colliders of props and
 * drop boxes, and giving items a wobble in turn to draw attention. The component on an item
 * decides its part: a Pickable is switched and wobbles, a Selectable only wobbles, a DropTarget is
 * only switched. The fixture leaves the level inactive, so a test can change flags or colliders
 * first and start the cycle by activating it. Tests of the cycle then let time pass and read which
 * animators are enabled.
 */
#include "kit/controll_interactive_in_game.hpp"

#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "engine/anim/animator_system.hpp"
#include "engine/touch/drop_target.hpp"
#include "engine/touch/pickable.hpp"
#include "engine/touch/selectable.hpp"
#include "kit_fixture.hpp"

namespace kit_test {
namespace {

// A level with three props to drag, each with an attention wobble, a cup that is only tapped, and a drop box.
struct SwitchFixture : KitFixture {
  // One clip of 0.4 s, shared by all four animators.
  std::shared_ptr<const eng::AnimatorController> wobble = std::make_shared<eng::AnimatorController>(
      eng::ReadAnimatorController(eng::ReadYamlText(R"(
default: Wobble
clips:
  Wobble: {length: 0.4, loop: true, curves: [{property: rotation, keys: [[0, 0], [0.2, 8], [0.4, 0]]}]}
)",
                                                    "wobble.anim.yaml")));
  eng::Object& level = world.CreateObject("Level");
  std::vector<eng::Object*> props;
  std::vector<eng::Animator*> wobbles;
  eng::Object* cup = nullptr;
  eng::Object* dropBox = nullptr;
  ControllInteractiveInGame* control = nullptr;

  SwitchFixture() {
    world.Install<eng::AnimatorSystem>();
    // Each test activates the level itself, since the cycle's timing counts from that moment.
    level.SetActive(false);
    for (int i = 0; i < 3; ++i) {
      eng::Object& p = Box("prop" + std::to_string(i), {-3.f + 3 * i, 2}, &level);
      p.Add<eng::Pickable>();
      props.push_back(&p);
      wobbles.push_back(&Art(p));
    }
    cup = &Box("cup", {0, -2}, &level);
    cup->Add<eng::Selectable>();
    // The cup goes last in this list although it has the first turn in the cycle, so a running cup
    // reads as "0001".
    wobbles.push_back(&Art(*cup));
    dropBox = &Box("box", {3, -2}, &level);
    dropBox->Add<eng::DropTarget>();
    control = &level.Add<ControllInteractiveInGame>();
  }
  eng::Animator& Art(eng::Object& item) {
    // The animator sits on a child, so resting or wobbling the art leaves the item's own
    // transform, and with it the collider, alone.
    auto& a = world.CreateObject("art", &item).Add<eng::Animator>();
    a.controller = wobble;
    return a;
  }
  // Which attention animators run now, as a string of 0 and 1: the three props, then the cup.
  std::string Running() const {
    std::string s;
    for (auto* a : wobbles) s += a->Enabled() ? '1' : '0';
    return s;
  }
};

TEST_F(SwitchFixture, SwitchedOffNoDropBoxOrPropTakesTheFingerButATapItemStillDoes) {
  level.Add<eng::Selector>();
  level.SetActive(true);
  int picked = 0, selected = 0;
  props[0]->Get<eng::Pickable>()->onPicked.AddListener([&](const eng::EventArgs&) { ++picked; });
  cup->Get<eng::Selectable>()->onSelected.AddListener([&](const eng::EventArgs&) { ++selected; });
  control->UpdateStateDropBoxAndPickInteractive(false);
  EXPECT_FALSE(control->isActivePickInteractiveAndDrop);
  for (auto* p : props) EXPECT_FALSE(p->Get<eng::Collider>()->Enabled());
  EXPECT_FALSE(dropBox->Get<eng::Collider>()->Enabled());
  EXPECT_TRUE(cup->Get<eng::Collider>()->Enabled());

  // The press lands on the centre of the first prop, whose collider is off; the next one lands on
  // the cup, whose collider was left on.
  touch.PointerDown(0, Px({-3, 2}));
  Step();
  touch.PointerUp(0, Px({-3, 2}));
  Step();
  EXPECT_EQ(picked, 0);
  touch.PointerDown(0, Px({0, -2}));
  Step();
  touch.PointerUp(0, Px({0, -2}));
  Step();
  EXPECT_EQ(selected, 1);

  // Switching on twice is harmless: the second call leaves everything as the first one did.
  control->UpdateStateDropBoxAndPickInteractive(true);
  control->UpdateStateDropBoxAndPickInteractive(true);
  EXPECT_TRUE(props[2]->Get<eng::Collider>()->Enabled());
  EXPECT_TRUE(control->isActivePickInteractiveAndDrop);
}

TEST_F(SwitchFixture, ARemovedDropBoxKeepsItsStateAndIsNoLongerSwitched) {
  level.SetActive(true);
  eng::Collider& box = *dropBox->Get<eng::Collider>();
  // The last argument says whether to switch the collider off on removal: false leaves the box
  // enabled, true disables the prop below. After removal, neither switching off nor switching on
  // reaches the collider.
  control->RemoveItemDropBox(box, false);
  EXPECT_TRUE(box.Enabled());
  control->UpdateStateDropBoxAndPickInteractive(false);
  EXPECT_TRUE(box.Enabled());
  control->RemoveItemPickInteractive(*props[1]->Get<eng::Collider>(), true);
  EXPECT_FALSE(props[1]->Get<eng::Collider>()->Enabled());
  control->UpdateStateDropBoxAndPickInteractive(true);
  EXPECT_FALSE(props[1]->Get<eng::Collider>()->Enabled());
  EXPECT_TRUE(props[0]->Get<eng::Collider>()->Enabled());
}

TEST_F(SwitchFixture, EachItemWobblesInTurnAndOneThatCannotBeTouchedIsSkippedInAFrame) {
  // Done before activation, so this prop is already untouchable when its first turn comes.
  props[1]->Get<eng::Collider>()->SetEnabled(false);
  level.SetActive(true);
  Step();
  EXPECT_EQ(Running(), "0000") << "all at rest at start";
  // A z scale of 0 is the sign that the cycle has put the art to rest; art it has not handled
  // keeps a z scale of 1.
  EXPECT_EQ(wobbles[0]->GetObject().LocalScale(), (eng::Vec3{1, 1, 0}));
  // The tapped items come first, then the props.
  RunFor(0.1);
  EXPECT_EQ(Running(), "0001");
  RunFor(0.7);
  EXPECT_EQ(Running(), "0001");
  // A turn lasts about 0.8 s, so the cup's has just ended and the first prop's has begun.
  RunFor(0.1);  // 0.9 s
  EXPECT_EQ(Running(), "1000");
  RunFor(0.8);  // 1.7 s: the second prop was skipped in one frame, the third's turn runs
  EXPECT_EQ(Running(), "0010");
  // The skipped prop is still at rest, because it got no turn that would have changed its scale.
  EXPECT_EQ(wobbles[1]->GetObject().LocalScale(), (eng::Vec3{1, 1, 0}));
  RunFor(0.9);  // 2.6 s: past the third's turn and the pause of 0.05 s
  EXPECT_EQ(Running(), "0001") << "a new pass from the first";
}

TEST_F(SwitchFixture, WithoutShowTheCycleRestsEveryItemAndAnimatesNone) {
  // The cycle still runs with this flag off, which is why the animators end up disabled and not
  // merely left as they were.
  control->isShowAnimation = false;
  level.SetActive(true);
  // Three seconds in all, longer than a full pass of about 2.5 s, so every item's turn would have
  // come up.
  for (int i = 0; i < 12; ++i) {
    RunFor(0.25);
    EXPECT_EQ(Running(), "0000") << "at " << 0.25 * (i + 1) << " s";
  }
}

TEST_F(SwitchFixture, ALevelWithoutTheCycleLeavesItsAnimatorsAlone) {
  // This flag removes the cycle altogether: nothing is put to rest, so all four animators keep
  // running at their original scale.
  control->isShowAnimationOdds = false;
  level.SetActive(true);
  RunFor(2);
  EXPECT_EQ(Running(), "1111");
  EXPECT_EQ(wobbles[0]->GetObject().LocalScale(), (eng::Vec3{1, 1, 1}));
}

TEST_F(SwitchFixture, NoAttentionTurnWhileTheMonsterEndsTheLevel) {
  SetNexting(true);
  level.SetActive(true);
  // Items are put to rest even now; only the turns wait. When the sequence ends, the cup still
  // gets the first one, so no turn was used up meanwhile.
  RunFor(1.5);
  EXPECT_EQ(Running(), "0000");
  SetNexting(false);
  RunFor(0.1);
  EXPECT_EQ(Running(), "0001");
}

TEST_F(SwitchFixture, AnItemTakenOutOfTheCycleGetsNoMoreTurns) {
  level.SetActive(true);
  control->RemoveItemInteractive(*props[0]->Get<eng::Collider>(), true);
  // The animator and the collider leave their lists together, so both go from four entries to
  // three.
  EXPECT_EQ(control->animatorsInteractive.size(), 3u);
  EXPECT_EQ(control->collider2DsInteractive.size(), 3u);
  RunFor(0.9);
  EXPECT_EQ(Running(), "0100") << "after the cup's turn, the first prop is left out";
}

}  // namespace
}  // namespace kit_test
