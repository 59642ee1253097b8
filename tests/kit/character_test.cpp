/*
 * Tests Character, which wraps a skeleton animation with named actions, facing, opacity, sorting
 * and delayed showing. It remembers the last requested animation, and that name, not the track,
 * decides whether a new request is skipped. The same requests return entries that routines can
 * await, and their start notifications drive the component that hides slots. Timings rest on the
 * test rig, where Throw lasts 0.5 s.
 */
#include "kit/character.hpp"

#include "engine/assets/content_error.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "figure_rig.hpp"
#include "kit/turn_slot_skeleton_animation.hpp"
#include "kit_fixture.hpp"

namespace kit_test {
namespace {

using eng::Loop;

struct CharacterFixture : KitFixture {
  FigureRig figures{world};
  std::shared_ptr<const eng::SkeletonData> rig = figures.rig;
  // A figure playing `starting` looped, the Character on the same object.
  Character& Figure(const char* starting = "Idle", std::vector<std::string> hide = {}) {
    eng::Object& o = world.CreateObject("man");
    // Inactive while being put together, so that activation meets the complete set of components.
    o.SetActive(false);
    o.Add<eng::SkeletonAnimation>(rig, starting, Loop::Yes);
    if (!hide.empty()) o.Add<TurnOffSlotSkeletonAnimation>().slotsHide = std::move(hide);
    Character& c = o.Add<Character>();
    o.SetActive(true);
    return c;
  }
  // Hiding a slot means setting its alpha to 0; a shown slot has 1.
  float SlotAlpha(Character& c, const char* slot) { return c.skeletonAnimation->FindSlot(slot)->color.a; }
};

// A skipped request returns an empty handle and leaves the running entry untouched. The queued
// form follows the same rule. Only Restart::Yes replaces the entry with a new one at time 0.
TEST_F(CharacterFixture, ARequestForTheAnimationAlreadyAskedForIsSkippedUnlessForced) {
  Character& man = Figure("Walk");
  EXPECT_EQ(man.animAction, "Walk") << "the name follows the starting animation at creation";
  EXPECT_FALSE(man.SetActionCharacter("Walk", Loop::Yes, Restart::No)) << "already playing since creation";

  eng::Handle<eng::TrackEntry> idle = man.SetActionCharacter("Idle", Loop::Yes, Restart::No);
  ASSERT_TRUE(idle);
  RunFor(0.5);
  EXPECT_FALSE(man.SetActionCharacter("Idle", Loop::Yes, Restart::No));
  EXPECT_TRUE(idle) << "the skipped request left the entry playing";
  EXPECT_NEAR(idle->TrackTime(), 0.5f, 1e-3);
  EXPECT_FALSE(man.AddActionCharacter("Idle", Loop::Yes, 0, Restart::No, 0.2f));

  eng::Handle<eng::TrackEntry> again = man.SetActionCharacter("Idle", Loop::Yes, Restart::Yes);
  ASSERT_TRUE(again);
  EXPECT_FALSE(again == idle);
  EXPECT_EQ(again->TrackTime(), 0) << "forced: from the beginning";
}

TEST_F(CharacterFixture, AGestureOverTheTrackFadesOutByItselfAndLeavesTrackZeroAlone) {
  Character& man = Figure("Walk");
  eng::AnimationState& state = man.Skeleton().State();
  ASSERT_TRUE(man.PlayOver(1, "Throw", 0.2f));
  EXPECT_EQ(man.animAction, "Walk");
  EXPECT_EQ(state.CurrentName(0), "Walk");
  // The fade takes the last 0.2 s of a 0.5 s gesture, so it begins at 0.3 s. At 0.25 s the gesture
  // is still whole, and at 0.55 s the track is empty.
  RunFor(0.25);
  EXPECT_EQ(state.CurrentName(1), "Throw") << "the gesture fades over its last 0.2 s only";
  RunFor(0.3);
  EXPECT_FALSE(state.Current(1)) << "gone by the end of its 0.5 s";
  EXPECT_EQ(state.CurrentName(0), "Walk");

  man.PlayOver(1, "Throw", 0.2f);
  RunFor(0.1);
  // A fade of 0 clears the track within the call; no step is needed before the check.
  man.EndOver(1, 0);
  EXPECT_FALSE(state.Current(1)) << "ended at once";
  man.EndOver(1, 0.1f);
  RunFor(0.2);
  EXPECT_FALSE(state.Current(1)) << "ending an empty track leaves it empty";
  EXPECT_THROW(man.PlayOver(1, "Wave", 0.2f), eng::ContentError) << "the rig has no Wave";
}

// A routine that plays an animation and waits for it, the way level reactions read.
struct Actor : eng::Component {
  eng::Handle<Character> figure;
  std::vector<std::string> said;
  // Awaiting the returned handle suspends the routine until the entry completes. The second
  // request is skipped and gives an empty handle, so that await continues at once.
  eng::Routine Act() {
    co_await figure->SetActionCharacter("Throw", Loop::No, Restart::Yes);
    said.push_back("thrown");
    co_await figure->SetActionCharacter("Throw", Loop::No,
                                        Restart::No);  // already asked for: nothing to wait for
    said.push_back("again at once");
    co_await figure->SetActionCharacter("Walk", Loop::Yes, Restart::Yes);
    said.push_back("walked one pass");
  }
};

TEST_F(CharacterFixture, AReactionWaitsForAnAnimationByAwaitingItsEntry) {
  Character& man = Figure();
  auto& actor = world.CreateObject("actor").Add<Actor>();
  actor.figure = man;
  actor.StartRoutine(actor.Act());
  RunFor(0.4);
  EXPECT_TRUE(actor.said.empty()) << "Throw lasts 0.5 s";
  // At 0.6 s Throw has ended, and both of the first two lines appear together because the skipped
  // request adds no wait. The routine is now waiting for Walk.
  RunFor(0.2);
  EXPECT_EQ(actor.said, (std::vector<std::string>{"thrown", "again at once"}));
  RunFor(1.1);
  EXPECT_EQ(actor.said.size(), 3u) << "a looped animation is waited for to the end of its first pass";

  auto& stalled = world.CreateObject("stalled").Add<Actor>();
  stalled.figure = man;
  stalled.StartRoutine(stalled.Act());
  RunFor(0.1);
  // Replaces Throw after 0.1 s of its 0.5 s. The routine stays suspended at its first await for
  // good, so a reaction has to allow for its animation being interrupted.
  man.SetActionCharacter("Idle", Loop::Yes, Restart::Yes);
  RunFor(2);
  EXPECT_TRUE(stalled.said.empty()) << "an animation replaced before its end never completes";
}

// Clearing also empties the remembered name. SetActive must not restore it, or the following
// request for Idle would be skipped although nothing is playing.
TEST_F(CharacterFixture, AClearedFigureKeepsItsEmptyNameThroughSetActive) {
  Character& man = Figure();
  man.SetEmptyCharacter();
  EXPECT_EQ(man.animAction, "");
  EXPECT_EQ(man.skeletonAnimation->State().CurrentName(0), "");
  man.SetActive(0);
  EXPECT_EQ(man.animAction, "");
  // A request for the starting animation is no longer seen as already playing.
  EXPECT_TRUE(man.SetActionCharacter("Idle", Loop::Yes, Restart::No));
  man.GetRefs();
  EXPECT_EQ(man.animAction, "Idle");
}

TEST_F(CharacterFixture, FacingReplacesTheWholeScale) {
  Character& man = Figure();
  // A size other than 1 shows that facing sets the scale outright: the first flip gives (-1, 1,
  // 1), not (-2, 2, 1).
  man.GetObject().SetLocalScale({2, 2, 1});
  struct Step {
    void (Character::*op)();
    eng::Vec3 scale;
    bool right;
  };
  // The steps run in order on one figure. Flip depends on the current facing, while Left and Right
  // do not: Left twice in a row changes nothing the second time.
  const Step steps[] = {{&Character::SetDirectFlip, {-1, 1, 1}, false},
                        {&Character::SetDirectFlip, {1, 1, 1}, true},
                        {&Character::SetDirectLeft, {-1, 1, 1}, false},
                        {&Character::SetDirectLeft, {-1, 1, 1}, false},
                        {&Character::SetDirectRight, {1, 1, 1}, true}};
  int i = 0;
  for (const Step& s : steps) {
    (man.*s.op)();
    EXPECT_EQ(man.GetObject().LocalScale(), s.scale) << "step " << i;
    EXPECT_EQ(man.isDirectRight, s.right) << "step " << i++;
  }
}

TEST_F(CharacterFixture, OpacityAndSortingReachTheSkeletonAndEveryListedRenderer) {
  Character& man = Figure();
  auto& shadow = world.CreateObject("shadow", &man.GetObject()).Add<eng::SpriteRenderer>();
  auto& hat = world.CreateObject("hat", &man.GetObject()).Add<eng::SpriteRenderer>();
  // The list holds the extra renderers that follow the figure. Opacity goes into the alpha of each
  // tint and is also kept in ratioAlphaColor.
  man.renderer = {shadow, hat};
  man.SetOpacity(0.5f);
  const eng::Color half{1, 1, 1, 0.5f};
  EXPECT_EQ(man.skeletonAnimation->tint, half);
  EXPECT_EQ(shadow.tint, half);
  EXPECT_EQ(hat.tint, half);
  EXPECT_FLOAT_EQ(man.ratioAlphaColor, 0.5f);

  man.SortLayer(12);
  EXPECT_EQ(man.skeletonAnimation->orderInLayer, 12);
  EXPECT_EQ(hat.orderInLayer, 12);
}

TEST_F(CharacterFixture, TheLayerComesFromTheSkeletonUnlessItIsZero) {
  struct Case {
    int meshOrder;
    std::vector<int> listed;
    int layer;
  };
  // A skeleton order of 0 counts as unset and falls back to the listed renderers, giving 7. With
  // an empty list the answer stays 0, and a skeleton order of 4 wins over a listed 7.
  const Case cases[] = {{0, {7, 3}, 7}, {0, {}, 0}, {4, {7}, 4}};
  for (const Case& c : cases) {
    Character& man = Figure();
    man.skeletonAnimation->orderInLayer = c.meshOrder;
    man.renderer.clear();
    for (int order : c.listed) {
      auto& r = world.CreateObject("part", &man.GetObject()).Add<eng::SpriteRenderer>();
      r.orderInLayer = order;
      man.renderer.emplace_back(r);
    }
    EXPECT_EQ(man.GetLayer(), c.layer) << "mesh order " << c.meshOrder;
  }
}

// Slots are hidden again when the figure hears an animation start. An entry that becomes current
// inside the request itself does not trigger this, so a prop can be shown just before the
// animation that uses it. A queued entry starts later and does trigger it.
TEST_F(CharacterFixture, AShownPropStaysThroughTheNextAnimationAndGoesWhenAQueuedOneBegins) {
  Character& man = Figure("Idle", {"turnon-Ball"});
  // Slots are hidden on the first step, not when the component is added.
  Step();
  ASSERT_TRUE(man.turnOffSlotSkeletonAnimation) << "the slot hider is found among the children";
  EXPECT_EQ(SlotAlpha(man, "turnon-Ball"), 0) << "hidden at start";

  man.turnOffSlotSkeletonAnimation->ShowSlotHided("turnon-Ball");
  man.SetActionCharacter("Throw", Loop::No, Restart::Yes);
  RunFor(0.1);
  EXPECT_EQ(SlotAlpha(man, "turnon-Ball"), 1) << "an entry current at once does not hide the prop";

  man.AddActionCharacter("Idle", Loop::Yes, 0, Restart::Yes, 0.2f);
  RunFor(0.1);
  EXPECT_EQ(SlotAlpha(man, "turnon-Ball"), 1) << "queued, not begun yet";
  // By now 0.6 s have passed since Throw began, so its 0.5 s are over and the queued Idle is
  // playing.
  RunFor(0.4);
  EXPECT_EQ(SlotAlpha(man, "turnon-Ball"), 0) << "the queued animation began and hid the slot again";
}

TEST_F(CharacterFixture, AnAnimationSetFromTheFiguresOwnCallbackHidesTheSlotsWhenItStarts) {
  Character& man = Figure("Idle", {"turnon-Ball"});
  Step();
  man.turnOffSlotSkeletonAnimation->ShowSlotHided("turnon-Ball");
  eng::Handle<eng::TrackEntry> toss = man.SetActionCharacter("Throw", Loop::No, Restart::Yes);
  Character* self = &man;
  // The event falls between 0.2 s and 0.3 s into Throw. Walk is requested from inside the handler,
  // so its start is announced only after the handler returns. The figure is listening by then, and
  // the slots are hidden, unlike with a request made from outside a callback.
  toss->OnEvent(
      [self](const eng::AnimationEvent&) { self->SetActionCharacter("Walk", Loop::Yes, Restart::Yes); });
  RunFor(0.2);
  EXPECT_EQ(SlotAlpha(man, "turnon-Ball"), 1);
  RunFor(0.1);
  EXPECT_EQ(man.skeletonAnimation->State().CurrentName(0), "Walk");
  EXPECT_EQ(SlotAlpha(man, "turnon-Ball"), 0) << "its start came after the handler, to the listener";
}

TEST_F(CharacterFixture, AMisspeltSlotIsAContentErrorNamingTheRigAndTheSlot) {
  eng::Object& o = world.CreateObject("man");
  o.Add<eng::SkeletonAnimation>(rig, "Idle", Loop::Yes);
  o.Add<TurnOffSlotSkeletonAnimation>().slotsHide = {"turnon-Bal"};
  try {
    // Slot names are looked up during this step, so the error comes out of the step and not out of
    // adding the component. It names the rig's file, as the rig defines which slots exist.
    Step();
    FAIL() << "no error";
  } catch (const eng::ContentError& e) {
    EXPECT_EQ(e.File(), "figure.rig.yaml");
    EXPECT_EQ(e.Name(), "turnon-Bal");
  }
}

// The reverse of the hider: slots left out of the list, such as the body, are made transparent. It
// works without a Character.
TEST_F(CharacterFixture, TheSlotShowerShowsOnlyItsList) {
  eng::Object& o = world.CreateObject("man");
  o.Add<eng::SkeletonAnimation>(rig, "Idle", Loop::Yes);
  o.Add<TurnOnSlotSkeletonAnimation>().slotsShow = {"turnon-Ball"};
  Step();
  auto& figure = *o.Get<eng::SkeletonAnimation>();
  EXPECT_EQ(figure.FindSlot("body")->color.a, 0);
  EXPECT_EQ(figure.FindSlot("turnon-Ball")->color.a, 1);
}

// The delay counts game time: at time scale 0.5, 1.5 s takes 3 s of stepping, so the figure is
// still off at 2.9 s and on at 3.1 s. The wait has to go on while the figure itself is inactive.
TEST_F(CharacterFixture, ShowingAfterADelayFollowsTheGameClock) {
  for (float timeScale : {1.f, 0.5f}) {
    Character& man = Figure();
    man.GetObject().SetActive(false);
    world.GetClock().SetTimeScale(timeScale);
    man.SetActive(1.5f);
    RunFor(1.5 / timeScale - 0.1);
    EXPECT_FALSE(man.GetObject().ActiveSelf()) << "time scale " << timeScale;
    RunFor(0.2);
    EXPECT_TRUE(man.GetObject().ActiveSelf()) << "time scale " << timeScale;
    man.SetInActive(0.5f);
    RunFor(0.5 / timeScale + 0.1);
    EXPECT_FALSE(man.GetObject().ActiveSelf());
  }
}

TEST_F(CharacterFixture, ACopyPlaysTheSameAnimationAtTheSameMomentWithTheSameOpacity) {
  Character& man = Figure("Walk");
  man.GetObject().SetLocalScale({-1, 1, 1});
  man.GetObject().SetRotation(15);
  RunFor(0.3);
  man.SetOpacity(0.6f);
  eng::Object& ghostObject = world.CreateObject("ghost");
  // The skeleton sits on a child here, so the ghost's Character has to find it below its own
  // object.
  eng::Object& ghostSkeleton = world.CreateObject("skeleton", &ghostObject);
  ghostSkeleton.Add<eng::SkeletonAnimation>(rig, "Idle", Loop::Yes);
  Character& ghost = ghostObject.Add<Character>();
  // Animation, track time, looping and opacity are copied in any case; rotation and scale only
  // because they are asked for. No step runs between the copy and the checks, so the track times
  // have to match already.
  man.CopyToCharacter(ghost, {.angle = true, .scale = true});
  EXPECT_EQ(ghost.skeletonAnimation->State().CurrentName(0), "Walk");
  EXPECT_NEAR(ghost.skeletonAnimation->State().Current(0)->TrackTime(),
              man.skeletonAnimation->State().Current(0)->TrackTime(), 1e-4);
  EXPECT_TRUE(ghost.skeletonAnimation->State().Current(0)->Loops());
  EXPECT_FLOAT_EQ(ghost.ratioAlphaColor, 0.6f);
  EXPECT_NEAR(ghostObject.Rotation(), 15, 1e-3);
  EXPECT_EQ(ghostObject.LocalScale(), (eng::Vec3{-1, 1, 1}));
  EXPECT_EQ(ghostObject.Position(), (eng::Vec3{})) << "the position was not asked for";
}

}  // namespace
}  // namespace kit_test
