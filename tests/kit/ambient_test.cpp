/*
 * Tests the kit's ambient pieces: looping backgrounds, walkers that alternate between standing and
 * walking, and a marker that follows a bar's fill. Each fixture assembles its object while
 * inactive and then switches it on, because activation starts the movement. The tests then run the
 * world for set times and compare positions with speed multiplied by time.
 */
#include "engine/draw/sprite_renderer.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/path_tween.hpp"
#include "engine/ui/ui_image.hpp"
#include "figure_rig.hpp"
#include "kit/bg_scroll_movement.hpp"
#include "kit/character.hpp"
#include "kit/handle_focus_fill_amount.hpp"
#include "kit/move_path_controll.hpp"
#include "kit_fixture.hpp"

namespace kit_test {
namespace {

// A background whose tiled picture is 20 units wide at scale 0.5, starting at x = 3.
struct ScrollFixture : KitFixture {
  BGScrollMovement& Background(bool right, float speed = 5, const char* name = "road") {
    eng::Object& bg = world.CreateObject(name);
    bg.SetActive(false);
    bg.SetLocalPosition({3, 1, 0});
    eng::Object& tile = world.CreateObject("tile", &bg);
    tile.SetLocalScale({0.5f, 0.5f, 1});
    // The loop distance is half the drawn width: 20 * 0.5 / 2 = 5 units. At the default speed of
    // 5, one loop lasts a second.
    tile.Add<eng::SpriteRenderer>().drawSize = {20, 4};
    auto& scroll = bg.Add<BGScrollMovement>();
    scroll.typeScroll = BGScrollMovement::TypeScroll::Horizontal;
    scroll.speedMovement = speed;
    scroll.isScrollRight = right;
    bg.SetActive(true);
    return scroll;
  }
};

TEST_F(ScrollFixture, ABackgroundSlidesHalfItsSizeAndStartsOverForEver) {
  for (bool right : {true, false}) {
    BGScrollMovement& road = Background(right);
    int loops = 0;
    road.callbackReplayScrollMovement.AddListener([&](const eng::EventArgs&) { ++loops; });
    // Despite its name, isScrollRight moves the background towards smaller x.
    const float dir = right ? -1.f : 1.f;
    Step();
    RunFor(0.5);
    EXPECT_NEAR(road.GetObject().LocalPosition().x, 3 + dir * 2.5f, 0.1) << "linear, 5 units in 1 s";
    EXPECT_EQ(road.GetObject().LocalPosition().y, 1) << "only x moves";
    // About 1.05 s in all, so the second loop has run 0.05 s and covered 0.25 units from the
    // start. Two more seconds complete two more loops.
    RunFor(0.55);
    EXPECT_EQ(loops, 1);
    EXPECT_NEAR(road.GetObject().LocalPosition().x, 3 + dir * 0.25f, 0.1) << "jumped back and runs again";
    RunFor(2);
    EXPECT_EQ(loops, 3);
    world.Destroy(road.GetObject());
  }
}

TEST_F(ScrollFixture, BackgroundsPauseAndResumeOnTheirOwnWithoutAJump) {
  BGScrollMovement& road = Background(true, 5, "road");
  BGScrollMovement& sky = Background(true, 2, "sky");
  EXPECT_NE(road.TweenId(), sky.TweenId());
  RunFor(0.4);
  road.PauseMovement();
  const float paused = road.GetObject().LocalPosition().x;
  const float skyBefore = sky.GetObject().LocalPosition().x;
  RunFor(0.5);
  EXPECT_EQ(road.GetObject().LocalPosition().x, paused);
  EXPECT_LT(sky.GetObject().LocalPosition().x, skyBefore) << "the other background scrolls on";
  road.ResumeMovement();
  Step();
  // One step of movement, 5 / 60 units. Had the pause counted as elapsed time, the road would have
  // jumped about 2.5 units.
  EXPECT_NEAR(road.GetObject().LocalPosition().x, paused - 5.f / 60, 1e-3);
}

TEST_F(ScrollFixture, RestartingHalfWayStartsTheLoopFromThere) {
  BGScrollMovement& balloon = Background(true);
  RunFor(0.4);
  const float here = balloon.GetObject().LocalPosition().x;
  // The arguments override speed and direction for this run: 2 units a second towards larger x.
  balloon.PlayMovement(2, false);
  EXPECT_NEAR(balloon.pointLocalScrollTo.x, here + 5, 1e-4) << "half the picture's drawn width onwards";
  // The 5 units take 2.5 s at speed 2. The last 0.5 s covers 1 unit of the next loop, measured
  // from the new start and not from x = 3.
  RunFor(2.5 + 0.5);
  EXPECT_NEAR(balloon.GetObject().LocalPosition().x, here + 1, 0.1)
      << "the loop starts over at the new start";
  EXPECT_TRUE(balloon.isScrollRight) << "the field keeps the template's direction";
}

// A walker: a figure on a path 10 units long at 1 unit a second, started and paused by the controller only.
struct WalkerFixture : KitFixture {
  FigureRig figures{world};
  eng::Object& walker = world.CreateObject("walker");
  MovePathControll* control = nullptr;
  Character* man = nullptr;

  WalkerFixture() {
    walker.SetActive(false);
    auto& path = walker.Add<eng::PathTween>();
    path.waypoints = {{10, 0, 0}};
    path.duration = 1;
    // With speedBased set, the duration of 1 acts as a speed of 1 unit a second, so the 10 units
    // outlast every test here.
    path.speedBased = true;
    path.autoPlay = false;
    eng::Object& body = world.CreateObject("body", &walker);
    body.Add<eng::SkeletonAnimation>(figures.rig, "Idle", eng::Loop::Yes);
    man = &body.Add<Character>();
    control = &walker.Add<MovePathControll>();
    control->timeDelayStart = 1;
    control->durationMove = 2;
    control->timeDelayBetween = 3;
    control->nameAnimMove = "Walk";
    control->nameAnimIdle = "Idle";
  }
  std::string Anim() const { return std::string(man->skeletonAnimation->State().CurrentName(0)); }
  float X() const { return walker.LocalPosition().x; }
};

TEST_F(WalkerFixture, AWalkerStandsWalksAndStandsInItsRhythm) {
  // While this is set the walker does not begin its initial delay; the rhythm counts from the
  // moment it is cleared.
  SetNexting(true);
  walker.SetActive(true);
  RunFor(3);
  EXPECT_EQ(X(), 0) << "waits for the monster's sequence";
  SetNexting(false);
  RunFor(0.9);
  EXPECT_EQ(Anim(), "Idle");
  EXPECT_EQ(X(), 0);
  RunFor(0.3);  // 1.2 s after the sequence: walking
  EXPECT_EQ(Anim(), "Walk");
  EXPECT_GT(X(), 0);
  RunFor(2);  // standing from 3.05 s
  EXPECT_EQ(Anim(), "Idle");
  const float stood = X();
  // Two seconds of walking at 1 unit a second. The position then has to stay exactly equal while
  // standing, which shows the path is paused and not merely slowed.
  EXPECT_NEAR(stood, 2, 0.1);
  RunFor(2.5);
  EXPECT_EQ(X(), stood);
  RunFor(1);  // walking again from 6.05 s
  EXPECT_EQ(Anim(), "Walk");
  EXPECT_GT(X(), stood);
}

TEST_F(WalkerFixture, AWalkerSwitchedOffWithinItsFirstMomentsNeverSetsOff) {
  walker.SetActive(true);
  Step();
  // Switched off before the 1 s delay is over. If the old delay survived, the walker would already
  // have moved 0.5 s after being switched on again.
  walker.SetActive(false);
  RunFor(4);
  walker.SetActive(true);
  RunFor(0.5);
  EXPECT_EQ(X(), 0);
  RunFor(1);
  EXPECT_GT(X(), 0) << "a new activation starts a new rhythm";
}

TEST_F(KitFixture, TheFillMarkerRidesAtTheFillPoint) {
  auto& bar = world.CreateObject("bar").Add<eng::UiImage>();
  eng::Object& knob = world.CreateObject("knob");
  knob.SetLocalPosition({0, 0.5f, 0});
  auto& marker = knob.Add<HandleFocusFillAmount>();
  marker.imageFocusAmount = bar;
  marker.xMin = -2;
  marker.xMax = 2;
  // The position runs linearly from xMin to xMax: a fill of 0.25 gives -2 + 4 * 0.25 = -1. The
  // order also makes the knob move back before it goes to the far end.
  for (float fill : {0.25f, 0.f, 1.f}) {
    bar.fillAmount = fill;
    Step();
    EXPECT_EQ(knob.LocalPosition(), (eng::Vec3{-2 + 4 * fill, 0.5f, 0})) << fill;
  }
}

}  // namespace
}  // namespace kit_test
