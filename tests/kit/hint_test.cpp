/*
 * Runs the hint hand through its whole cycle: an optional first delay, a press, a carry or a hold,
 * a release, a pause, then the next showing. The fixture wires a HintControll to its hand, pivot
 * and two ghosts and gives it short, round timings, so each test can let an exact time pass and
 * ask whether the hand shows. Tutorial progress comes from PlayerPrefs and is written before a
 * hint is requested. A running hint ignores new requests, so tests that loop over cases call
 * StopHint at the end of each one.
 */
#include "core/level_base.hpp"
#include "kit/hint_controll.hpp"

#include "core/data_game.hpp"
#include "core/player_prefs.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "figure_rig.hpp"
#include "kit/character.hpp"
#include "kit/controll_interactive_in_game.hpp"
#include "kit_fixture.hpp"

namespace kit_test {
namespace {

// The gameplay scene's hint: a root with the hand (on its pivot) and the two ghosts; a level with a bottle to
// drag 5 units to a target, and its interaction switch.
struct HintFixture : KitFixture {
  FigureRig figures{world};
  // Members are initialised in the order they are declared, so each parent has to stand above the
  // children that are given its address.
  eng::Object& root = world.CreateObject("Hint");
  eng::Object& hand = world.CreateObject("hand", &root);
  eng::Object& pivot = world.CreateObject("pivot", &hand);
  eng::SpriteRenderer& handPicture = world.CreateObject("picture", &pivot).Add<eng::SpriteRenderer>();
  eng::SpriteRenderer& ghostSprite = world.CreateObject("ghostSprite", &root).Add<eng::SpriteRenderer>();
  eng::Object& ghostFigure = world.CreateObject("ghostFigure", &root);
  HintControll* hint = nullptr;
  eng::Object& level = world.CreateObject("Level");
  ControllInteractiveInGame& rules = level.Add<ControllInteractiveInGame>();
  eng::SpriteRenderer& bottle = world.CreateObject("bottle", &level).Add<eng::SpriteRenderer>();
  eng::Object& target = world.CreateObject("target", &level);

  HintFixture() {
    ghostFigure.Add<eng::SkeletonAnimation>(figures.rig, "Idle", eng::Loop::Yes);
    // The root is off while the component is added and filled in, so it first becomes active with
    // every reference and timing set.
    root.SetActive(false);
    hint = &root.Add<HintControll>();
    hint->handMain = hand;
    hint->pivotHand = pivot;
    hint->handSprite = handPicture;
    hint->resultSpriteRenderer = ghostSprite;
    hint->resultCharacter = ghostFigure.Add<Character>();
    // A drag hint waits 2 s when no tutorial is done and 1 s when only the first is; with both
    // done it does not wait.
    hint->timeDelayShowTutorialFirst = 2;
    hint->timeDelayShowTutorialAfter = 1;
    hint->timeDelayNextHint = 0.5f;
    hint->timeHoldClick = 0.3f;
    hint->durationRotateHand = 0.2f;
    // The bottle and the target are 5 units apart, so the carry lasts 1 s. A drag showing is then
    // 0.2 press + 1 carry + 0.2 release = 1.4 s, followed by the 0.5 s pause. A tap showing holds
    // for 0.3 s instead of carrying, which makes 0.7 s.
    hint->speedMoveHint = 5;
    root.SetActive(true);
    bottle.GetObject().SetPosition({-2, 0, 0});
    target.SetPosition({-2, 5, 0});
    UseLevel(level, &rules);
    Step();
  }
  void Tutorials(int first, int second) {
    PlayerPrefs::SetInt(DataGame::completeTutorial1, first);
    PlayerPrefs::SetInt(DataGame::completeTutorial2, second);
  }
  // Both conditions matter: between showings the root is scaled to zero, so an active hand alone
  // does not mean that it can be seen.
  bool Showing() const { return hand.ActiveSelf() && root.LocalScale().x == 1; }
};

TEST_F(HintFixture, TheFirstDragHintWaitsByTheTutorialsLaterOnesOnlyThePause) {
  struct Case {
    const char* name;
    int first, second;
    float delay;
  };
  const Case cases[] = {{"first launch", 0, 0, 2}, {"first tutorial done", 1, 0, 1}, {"both done", 1, 1, 0}};
  for (const Case& c : cases) {
    Tutorials(c.first, c.second);
    hint->ShowHintSpriteRenderer(bottle, target);
    // Without a delay there is no earlier moment to check, and the wait would come out negative.
    if (c.delay > 0) {
      RunFor(c.delay - 0.1);
      EXPECT_FALSE(Showing()) << c.name;
      RunFor(0.1);
    }
    RunFor(0.05);
    EXPECT_TRUE(Showing()) << c.name;
    EXPECT_TRUE(ghostSprite.GetObject().ActiveSelf()) << c.name;
    EXPECT_EQ(root.Position().xy(), (eng::Vec2{-2, 0})) << c.name << ": the hand starts on the prop";
    RunFor(0.2 + 0.5);  // the press, then half the carry of 1 s
    EXPECT_NEAR(root.Position().y, 2.5, 0.2) << c.name;
    EXPECT_NEAR(pivot.Rotation(), HintControll::kAnglePress, 1e-3) << c.name;
    RunFor(0.5 + 0.2 + 0.1);  // the carry's end, the release, into the pause
    EXPECT_FALSE(Showing()) << c.name;
    EXPECT_EQ(root.LocalScale(), (eng::Vec3{0, 0, 0})) << c.name;
    // About 2.05 s after the first showing began, past its 1.4 s and the 0.5 s pause. On a first
    // launch a repeat of the 2 s delay would still be running here.
    RunFor(0.5);
    EXPECT_TRUE(Showing()) << c.name << ": the next showing after the pause alone";
    hint->StopHint();
  }
}

TEST_F(HintFixture, AShowRequestWhileAHintRunsDoesNothingUntilTheHintIsStopped) {
  Tutorials(1, 1);
  eng::Object& cup = world.CreateObject("cup", &level);
  cup.SetPosition({3, -3, 0});
  hint->ShowHintSpriteRenderer(bottle, target);
  // Dropped, not queued: the hand stays on the bottle, and after StopHint the cup has to be asked
  // for again.
  hint->ShowHintClick(cup);
  RunFor(0.1);
  EXPECT_EQ(root.Position().xy(), (eng::Vec2{-2, 0})) << "still the first step";
  hint->StopHint();
  // The flag changes within the call itself, both here and on the next request, with no frame
  // needed in between.
  EXPECT_FALSE(hint->isShowingHint);
  hint->ShowHintClick(cup);
  EXPECT_TRUE(hint->isShowingHint);
  RunFor(0.05);
  EXPECT_EQ(root.Position().xy(), (eng::Vec2{3, -3}));
  EXPECT_TRUE(Showing());
}

TEST_F(HintFixture, StoppingDuringTheCarryHidesEverythingForGood) {
  Tutorials(1, 1);
  hint->ShowHintSpriteRenderer(bottle, target);
  // The carry runs from about 0.2 s to 1.2 s, so the hand is between the bottle and the target
  // when it is stopped.
  RunFor(0.6);
  ASSERT_TRUE(Showing());
  hint->StopHint();
  // Stopping completes the movement instead of freezing it, so the root ends on the target
  // although it is hidden.
  EXPECT_EQ(root.Position().xy(), (eng::Vec2{-2, 5})) << "the carry jumped to its end";
  EXPECT_EQ(root.LocalScale(), (eng::Vec3{0, 0, 0}));
  EXPECT_FALSE(hand.ActiveSelf());
  EXPECT_FALSE(ghostSprite.GetObject().ActiveSelf());
  EXPECT_FALSE(ghostFigure.ActiveSelf());
  // Four seconds cover more than two full cycles of 1.9 s, so a routine that survived would show
  // the hand at one of these checks.
  for (int i = 0; i < 8; ++i) {
    RunFor(0.5);
    EXPECT_FALSE(hand.ActiveSelf()) << "the routine does not go on";
  }
  hint->StopHint();  // safe when nothing runs
}

TEST_F(HintFixture, AShowingWaitsUntilThePlayerCanAct) {
  struct Case {
    const char* name;
    // Called with true to impose the obstacle and with false to lift it.
    std::function<void(bool)> block;
  };
  // In the last entry UseLevel returns a reference, so the cast to void gives both arms of the
  // conditional the same type.
  const Case cases[] = {
      {"interaction off", [this](bool on) { rules.UpdateStateDropBoxAndPickInteractive(!on); }},
      {"touch root off", [this](bool on) { touchRoot.SetActive(!on); }},
      {"level holds hints back", [this](bool on) { hint->isIgnoreShowHint = on; }},
      {"no level current", [this](bool on) { on ? NoLevel() : (void)UseLevel(level, &rules); }},
  };
  for (const Case& c : cases) {
    Tutorials(1, 1);
    hint->ShowHintSpriteRenderer(bottle, target);
    // The showing ends at 1.4 s and the pause at 1.9 s, so the obstacle arrives during the pause
    // and outlasts it by far. Once it is lifted, the hand appears within 0.05 s: the wait is for
    // the obstacle alone and the pause does not start over.
    RunFor(1.6);  // the first showing is over; the pause runs
    ASSERT_FALSE(Showing()) << c.name;
    c.block(true);
    RunFor(2);
    EXPECT_FALSE(Showing()) << c.name;
    c.block(false);
    RunFor(0.05);
    EXPECT_TRUE(Showing()) << c.name;
    hint->StopHint();
  }
}

TEST_F(HintFixture, ATapHintNeverWaitsForTheTutorials) {
  // With these settings a drag hint would wait 2 s; the tap hint shows within 0.05 s.
  Tutorials(0, 0);
  hint->ShowHintClick(target);
  RunFor(0.05);
  EXPECT_TRUE(Showing());
  EXPECT_FALSE(ghostSprite.GetObject().ActiveSelf());
  RunFor(0.2 + 0.3 + 0.2 + 0.1);
  EXPECT_FALSE(Showing()) << "pressed, held, released";
  RunFor(0.5);
  EXPECT_TRUE(Showing());
}

// A thing to tap that rides a scrolling background: the hand presses on it where it is, not where it was.
TEST_F(HintFixture, ATapHintsHandStaysOnATargetOnTheMove) {
  hint->ShowHintClick(target);
  RunFor(0.05);
  ASSERT_TRUE(Showing());
  // The target slides from x -2 to 0 in 1 s, so after 0.3 s it is near -1.4. The hand is still
  // pressing or holding then, since the release starts only at 0.5 s.
  tweens.MoveX(target, 0, 1).Ease(eng::Ease::Linear);
  RunFor(0.3);
  ASSERT_TRUE(Showing());
  EXPECT_NEAR(root.Position().x, target.Position().x, 0.05f) << "a frame behind it at most";
  EXPECT_GT(target.Position().x, -1.5f) << "the target has moved well away from where the hand came";
}

TEST_F(HintFixture, AFigureHintCarriesAGhostInTheSamePose) {
  Tutorials(1, 1);
  eng::Object& dog = world.CreateObject("dog", &level);
  // The ghost was built playing Idle, so finding Walk on it proves that the hint took the
  // animation over from the dog.
  dog.Add<eng::SkeletonAnimation>(figures.rig, "Walk", eng::Loop::Yes);
  Character& dogCharacter = dog.Add<Character>();
  RunFor(0.3);
  hint->ShowHintSkeleton(dogCharacter, target);
  RunFor(0.05);
  EXPECT_TRUE(ghostFigure.ActiveSelf());
  EXPECT_EQ(hint->resultCharacter->skeletonAnimation->State().CurrentName(0), "Walk");
  EXPECT_FALSE(ghostSprite.GetObject().ActiveSelf());
}

TEST_F(HintFixture, ALevelsHintStepShowsAPictureDragAFigureDragOrATapByWhatItNames) {
  Tutorials(1, 1);
  eng::Object& dog = world.CreateObject("dog", &level);
  dog.SetPosition({3, 3, 0});
  dog.Add<eng::SkeletonAnimation>(figures.rig, "Walk", eng::Loop::Yes);
  Character& dogCharacter = dog.Add<Character>();
  struct Case {
    const char* name;
    HintsRefs step;
    bool ghostSprite, ghostFigure;
    eng::Vec2 handAt;
  };
  // A picture wins over a figure when both are named; with neither, the hand taps the target. The
  // start positions are those of the bottle, the dog and the target, so handAt also shows which
  // object was used.
  const Case cases[] = {
      {"picture and figure", {bottle, dogCharacter, target}, true, false, {-2, 0}},
      {"figure", {{}, dogCharacter, target}, false, true, {3, 3}},
      {"nothing to drag", {{}, {}, target}, false, false, {-2, 5}},
  };
  LevelBase& contract = UseLevel(level, &rules);
  // The level's ShowHint has to find the hint to drive, so it is registered before the loop.
  UseHint(*hint);
  for (const Case& c : cases) {
    contract.hintsRefsArray = {c.step};
    contract.ShowHint();
    RunFor(0.05);
    EXPECT_EQ(ghostSprite.GetObject().ActiveSelf(), c.ghostSprite) << c.name;
    EXPECT_EQ(ghostFigure.ActiveSelf(), c.ghostFigure) << c.name;
    EXPECT_EQ(root.Position().xy(), c.handAt) << c.name;
    hint->StopHint();
  }
}

}  // namespace
}  // namespace kit_test
