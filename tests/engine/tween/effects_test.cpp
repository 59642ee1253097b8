/*
 * Checks the ready-made effects: punches and shakes, which swing about a start value and must
 * return to it, and jumps and paths, which travel to a new place. Swings are random or
 * oscillating, so the tests gather extremes in OnUpdate or record a trail per frame and compare
 * these with bounds. Positions on jumps and paths are worked out by hand for chosen times. Final
 * values are mostly compared exactly, because a small rest left by each effect would add up when
 * effects are repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tween_fixture.hpp"

namespace eng::testing {
namespace {

using TweenEffects = TweenFixture;

TEST_F(TweenEffects, PunchSwingsOutByItsStrengthAndReturnsToTheStart) {
  struct Case {
    float elasticity;
    float lowMin, lowMax;  // the bounds of the lowest point of the swings back past the start
  };
  // With full elasticity the swing back goes below the start, to between 0.8 and 0.9. With none it
  // may not pass the start at all, so the lowest value stays 1.
  for (const Case c : {Case{1, 0.8f, 0.9f}, Case{0, 1, 1}}) {
    obj.SetLocalScale({1, 1, 1});
    float highest = 1, lowest = 1;
    tween.PunchScale(obj, {0.2f, 0.2f, 0}, 0.5f, 10, c.elasticity).Ease(Ease::Linear).OnUpdate([&] {
      highest = std::max(highest, obj.LocalScale().x);
      lowest = std::min(lowest, obj.LocalScale().x);
    });
    Seconds(0.5);
    EXPECT_NEAR(highest, 1.2f, 1e-4f) << c.elasticity;
    EXPECT_GE(lowest, c.lowMin - 1e-4f) << c.elasticity;
    EXPECT_LE(lowest, c.lowMax + 1e-4f) << c.elasticity;
    EXPECT_EQ(obj.LocalScale(), (Vec3{1, 1, 1}));
  }
  obj.SetLocalPosition({2, 3, 0});
  obj.SetLocalRotation(10);
  // Two punches on one object at the same time; each must restore its own property without
  // disturbing the other.
  tween.PunchPosition(obj, {0, 1, 0}, 0.1f);
  tween.PunchRotation(obj, 30, 0.1f);
  Seconds(0.05);
  EXPECT_NE(obj.LocalPosition(), (Vec3{2, 3, 0}));
  Seconds(0.05);
  EXPECT_EQ(obj.LocalPosition(), (Vec3{2, 3, 0}));
  EXPECT_EQ(obj.LocalRotation(), 10.f);
}

TEST_F(TweenEffects, APunchCompletedHalfwayLeavesTheStartForTheNextOne) {
  // A counter punches its icon on every step: each new punch first completes the one still running.
  for (int i = 0; i < 3; ++i) {
    // Without this the new punch would take the half-swung scale as its start and return there, so
    // the icon would drift in size. On the first pass no tween has the id yet.
    tween.Complete("punch");
    tween.PunchScale(obj, {0.2f, 0.2f, 0}, 0.1f).Id("punch").RealTime();
    Frames(2);
    EXPECT_NE(obj.LocalScale(), (Vec3{1, 1, 1}));
  }
  EXPECT_EQ(tween.Complete("punch"), 1);
  EXPECT_EQ(obj.LocalScale(), (Vec3{1, 1, 1}));
  // Completed in the frame it was made, before it ever ran, it still ends where it began.
  tween.PunchScale(obj, {1, 1, 0}, 0.5f).Id("punch");
  tween.Complete("punch");
  EXPECT_EQ(obj.LocalScale(), (Vec3{1, 1, 1}));
}

// Builds a world of its own for each run, so that nothing but the seed can differ between trails.
// Thirty frames of 1/60 s cover the whole 0.5 s, which makes the last entry the resting position
// after the shake.
std::vector<Vec3> ShakeTrail(uint64_t seed) {
  World world;
  world.CreateScene("Shake");
  auto& tween = world.Install<TweenSystem>(seed);
  Object& cam = world.CreateObject("camera");
  cam.SetLocalPosition({1, 1, -10});
  tween.ShakePosition(cam, 0.5f, 0.3f, 10, 90).Ease(Ease::Linear);
  std::vector<Vec3> trail;
  for (int i = 0; i < 30; ++i) {
    world.Step(1.0 / 60);
    trail.push_back(cam.LocalPosition());
  }
  return trail;
}

TEST(TweenShake, RepeatsWithTheSameSeedStaysWithinItsStrengthAndComesBack) {
  const auto a = ShakeTrail(7), b = ShakeTrail(7), c = ShakeTrail(8);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  for (Vec3 p : a) {
    EXPECT_LE((p - Vec3{1, 1, -10}).Length(), 0.3f + 1e-4f);
    // The shake stays in the plane: a change in z would alter the camera's depth.
    EXPECT_EQ(p.z, -10.f);
  }
  // A shake that never moved would pass the bounds above, so more than 5 of the 30 frames must lie
  // clearly away from the start.
  EXPECT_GT(std::count_if(a.begin(), a.end(),
                          [](Vec3 p) {
                            return (p - Vec3{1, 1, -10}).Length() > 0.05f;
                          }),
            5);
  EXPECT_EQ(a.back(), (Vec3{1, 1, -10}));
}

TEST_F(TweenEffects, ShakesOfRotationAndScaleEndWhereTheyStarted) {
  obj.SetLocalRotation(45);
  float widest = 0;
  // Without fading the swings do not die down towards the end, so the exact 45 below has to be set
  // by the finish itself.
  tween.ShakeRotation(obj, 0.5f, 20, 10, 90, Fading::None).OnUpdate([&] {
    widest = std::max(widest, std::fabs(obj.LocalRotation() - 45));
  });
  tween.ShakeScale(obj, 0.5f, 0.5f);
  Seconds(0.5);
  EXPECT_GT(widest, 5.f);
  EXPECT_LE(widest, 20.f + 1e-3f);
  EXPECT_EQ(obj.LocalRotation(), 45.f);
  EXPECT_EQ(obj.LocalScale(), (Vec3{1, 1, 1}));
}

TEST_F(TweenEffects, JumpHopsToItsEndRisingByItsPower) {
  // Two hops of height 2 in one second: each hop lasts half a second and covers 2 units.
  tween.JumpLocal(obj, {4, 0, 0}, 2, 2, 1).Ease(Ease::Linear);
  Seconds(0.25);
  ExpectNear(obj.LocalPosition(), {1, 2, 0});  // top of the first hop
  Seconds(0.25);
  ExpectNear(obj.LocalPosition(), {2, 0, 0});  // down between the hops
  Frames(10);                                  // two thirds of the way, a third into the second hop
  // After 40 of 60 frames x is 4 * 2/3 = 8/3. A third into a hop the parabola gives 4 * 2 * 1/3 *
  // 2/3 = 16/9.
  ExpectNear(obj.LocalPosition(), {8.f / 3, 16.f / 9, 0});
  Frames(20);
  EXPECT_EQ(obj.LocalPosition(), (Vec3{4, 0, 0}));
}

TEST_F(TweenEffects, PathRunsThroughItsCornersAndTurnsAlongTheWay) {
  // The object's own position is the first corner, so there are three legs of 2 units in 3
  // seconds, or 2 units a second. After 1.5 s it has gone 3 units: one whole leg and half of the
  // upward one, at (2, 1) with a heading of 90 degrees.
  auto t =
      tween.Path(obj, {{2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, 3, {.orient = Orient::AlongPath}).Ease(Ease::Linear);
  Seconds(0.5);
  ExpectNear(obj.LocalPosition(), {1, 0, 0});
  EXPECT_NEAR(obj.LocalRotation(), 0.f, 1e-3f);
  Seconds(1);
  ExpectNear(obj.LocalPosition(), {2, 1, 0});
  EXPECT_NEAR(obj.LocalRotation(), 90.f, 1e-3f);
  t.Pause();
  Seconds(1);
  ExpectNear(obj.LocalPosition(), {2, 1, 0});
  t.Play();
  Seconds(1);
  ExpectNear(obj.LocalPosition(), {1, 2, 0});
  EXPECT_NEAR(obj.LocalRotation(), 180.f, 1e-3f);
  Seconds(0.5);
  EXPECT_EQ(obj.LocalPosition(), (Vec3{0, 2, 0}));
}

TEST_F(TweenEffects, SmoothSpeedBasedPathPassesThroughEveryWaypoint) {
  Object& parent = world.CreateObject("parent");
  // The offset tells the spaces apart: waypoints taken as world positions would miss the walker's
  // local ones by 5 on both axes.
  parent.SetLocalPosition({5, 5, 0});
  Object& walker = world.CreateObject("walker", &parent);
  const std::vector<Vec3> waypoints = {{1, 1, 0}, {3, 0, 0}, {4, 2, 0}};
  std::vector<float> closest(waypoints.size(), 1e9f);
  // With SpeedBased the 2 is a speed in units a second and not a duration, which is why the length
  // below is the duration times 2.
  auto t = tween.Path(walker, waypoints, 2, {.shape = PathShape::Smooth, .space = Space::Local})
               .SpeedBased()
               .Ease(Ease::Linear)
               .OnUpdate([&] {
                 for (size_t i = 0; i < waypoints.size(); ++i)
                   closest[i] = std::min(closest[i], (walker.LocalPosition() - waypoints[i]).Length());
               });
  // One frame runs first, so the tween has started before its duration is read.
  Frames(1);
  const float length = t.Duration() * 2;
  EXPECT_GT(length, 4.5f);  // longer than the straight corners
  Seconds(t.Duration());
  EXPECT_FALSE(t.IsActive());
  // Two units a second is a thirtieth of a unit a frame, so every waypoint is passed within half of that.
  for (float d : closest) EXPECT_LT(d, 1.f / 60 + 1e-3f);
  EXPECT_EQ(walker.LocalPosition(), waypoints.back());
}

}  // namespace
}  // namespace eng::testing
