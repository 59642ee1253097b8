/*
 * Runs tweens on a world stepped 60 times a second and compares what they wrote with values worked
 * out by hand. A test sets its tweens up through chained calls, steps whole frames with Seconds or
 * Frames, then reads the object, the handle or a captured variable. A linear ease makes half the
 * time mean half the way, which keeps the expected numbers simple. Each test gets its own world
 * and tween system from the fixture, so a changed default ease or time scale does not reach the
 * next test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tween_fixture.hpp"

namespace eng::testing {
namespace {

using TweenBasics = TweenFixture;

TEST_F(TweenBasics, MovesOverItsDurationThenCompletesOnceAndReadsInactive) {
  int completed = 0;
  auto t = tween.MoveLocal(obj, {6, 3, 0}, 1.f).Ease(Ease::Linear).OnComplete([&] { ++completed; });
  Seconds(0.5);
  ExpectNear(obj.LocalPosition(), {3, 1.5f, 0});
  // Together with the first 30 frames this makes 59 of 60, the last frame on which the tween must
  // still be alive.
  Frames(29);
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(completed, 0);
  Frames(1);
  // Compared exactly, not within a tolerance: the last step has to land on the target itself.
  EXPECT_EQ(obj.LocalPosition(), (Vec3{6, 3, 0}));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());
  Frames(5);
  EXPECT_EQ(completed, 1);
  // A gone handle is harmless to use.
  t.Kill();
  t.Complete();
  t.Pause();
  t.Ease(Ease::InQuad).OnComplete([&] { ++completed; });
  EXPECT_EQ(tween.Count(), 0);
}

TEST_F(TweenBasics, WorldMoveAndSingleAxesUnderAParent) {
  Object& parent = world.CreateObject("parent");
  parent.SetLocalPosition({10, 0, 0});
  Object& child = world.CreateObject("child", &parent);
  // The parent stands at x = 10, so a world target of 12 has to come out as a local 2.
  tween.Move(child, {12, 5, 0}, 0.5f);
  tween.MoveLocalY(obj, 4, 0.5f);
  // Runs alongside the Y tween on the same object. Both must arrive, so neither may write back the
  // axis it does not own.
  tween.MoveX(obj, -2, 0.5f);
  Seconds(0.5);
  ExpectNear(child.LocalPosition(), {2, 5, 0});
  ExpectNear(obj.LocalPosition(), {-2, 4, 0});
}

TEST_F(TweenBasics, DelayRelativeFromAndTheDefaultEase) {
  Object& a = world.CreateObject("a");
  Object& b = world.CreateObject("b");
  Object& c = world.CreateObject("c");
  a.SetLocalPosition({1, 1, 0});
  b.SetLocalPosition({5, 0, 0});
  tween.MoveLocal(a, {2, 0, 0}, 1.f).Relative().Ease(Ease::Linear).Delay(0.5f);
  // From swaps the ends: b jumps to 0 and travels back to the 5 it had, so halfway it reads 2.5.
  tween.MoveLocal(b, {0, 0, 0}, 1.f).From().Ease(Ease::Linear);
  tween.MoveLocalX(c, 1, 1.f);  // the default ease, OutQuad
  Seconds(0.5);
  ExpectNear(a.LocalPosition(), {1, 1, 0});  // still waiting
  ExpectNear(b.LocalPosition(), {2.5f, 0, 0});
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75; InQuad, made the default further down, gives 0.5
  // * 0.5 = 0.25.
  EXPECT_NEAR(c.LocalPosition().x, 0.75f, 1e-4f);
  Seconds(1);
  // The half second of delay and the full second of movement end here together. Relative adds the
  // 2 to the starting x of 1, and y keeps its 1.
  ExpectNear(a.LocalPosition(), {3, 1, 0});
  ExpectNear(b.LocalPosition(), {5, 0, 0});

  tween.SetDefaultEase(Ease::InQuad);
  c.SetLocalPosition({});
  tween.MoveLocalX(c, 1, 1.f);
  Seconds(0.5);
  EXPECT_NEAR(c.LocalPosition().x, 0.25f, 1e-4f);
}

TEST_F(TweenBasics, SpeedBasedTakesItsTimeFromTheDistance) {
  obj.SetLocalPosition({1, 0, 0});
  // With SpeedBased the 2 is units a second, not seconds: 5 units take 2.5 s. After 90 frames, 1.5
  // s, it has gone 3 units and stands at 4.
  auto t = tween.MoveLocal(obj, {6, 0, 0}, 2.f).SpeedBased().Ease(Ease::Linear);
  Frames(1);
  EXPECT_FLOAT_EQ(t.Duration(), 2.5f);
  Frames(89);
  EXPECT_NEAR(X(), 4.f, 1e-3f);
  EXPECT_TRUE(t.IsActive());
  Seconds(1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(X(), 6.f);
  // A rotation's speed is in degrees a second.
  auto r = tween.RotateLocal(obj, 90, 45).SpeedBased();
  // 90 degrees at 45 a second take 2 s, so the turn is still running at 1.9 s.
  Seconds(1.9);
  EXPECT_TRUE(r.IsActive());
  Seconds(0.1);
  EXPECT_FALSE(r.IsActive());
}

TEST_F(TweenBasics, RealTimeIgnoresTheTimeScaleAndGameTimeFollowsIt) {
  Object& game = world.CreateObject("game");
  Object& real = world.CreateObject("real");
  tween.MoveLocalX(game, 1, 1.f).Ease(Ease::Linear);
  tween.MoveLocalX(real, 1, 1.f).Ease(Ease::Linear).RealTime();
  world.GetClock().SetTimeScale(0);
  Seconds(0.5);
  EXPECT_EQ(game.LocalPosition().x, 0.f);
  EXPECT_NEAR(real.LocalPosition().x, 0.5f, 1e-4f);
  world.GetClock().SetTimeScale(0.5f);
  Seconds(0.5);
  // Half a second at half speed is 0.25 s of game time; the stopped stretch before it added
  // nothing. The real-time tween has had its full second by now.
  EXPECT_NEAR(game.LocalPosition().x, 0.25f, 1e-4f);
  EXPECT_EQ(real.LocalPosition().x, 1.f);
}

TEST_F(TweenBasics, RotationTakesTheShortWayOrTheFullTurn) {
  Object& shortWay = world.CreateObject("short");
  Object& fullTurn = world.CreateObject("full");
  Object& noTurn = world.CreateObject("none");
  shortWay.SetLocalRotation(350);
  // From 350 to 10 the short way is 20 degrees up, through 360, not 340 down. Turn::Full keeps all
  // 360 degrees of a relative turn, while the default reduces them to no turn at all.
  tween.RotateLocal(shortWay, 10, 1.f).Ease(Ease::Linear);
  tween.RotateLocal(fullTurn, 360, 1.f, Turn::Full).Relative().Ease(Ease::Linear);
  tween.RotateLocal(noTurn, 360, 1.f).Relative().Ease(Ease::Linear);
  Seconds(0.5);
  EXPECT_NEAR(shortWay.LocalRotation(), 360.f, 1e-3f);
  EXPECT_NEAR(fullTurn.LocalRotation(), 180.f, 1e-3f);
  EXPECT_NEAR(noTurn.LocalRotation(), 0.f, 1e-3f);
  Seconds(0.5);
  // The angle may be stored as 370 or as 10; the remainder accepts both.
  EXPECT_NEAR(std::remainder(shortWay.LocalRotation(), 360.f), 10.f, 1e-3f);
  EXPECT_NEAR(fullTurn.LocalRotation(), 360.f, 1e-3f);
}

TEST_F(TweenBasics, ValueTweensOfEveryKind) {
  float f = 0;
  int gold = 1000;
  Vec2 v2{};
  Color color{0, 0, 0, 1};
  std::vector<int> seen;
  tween.To([&] { return f; }, [&](float v) { f = v; }, 2.f, 1.f).Ease(Ease::Linear);
  tween.To([&] { return gold; }, [&](int v) { gold = v, seen.push_back(v); }, 800, 0.5f).Ease(Ease::Linear);
  tween.Value(Vec2{0, 0}, Vec2{4, -4}, 1.f, [&](Vec2 v) { v2 = v; }).Ease(Ease::Linear);
  tween.To([&] { return color; }, [&](Color c) { color = c; }, Color{1, 0.5f, 0, 0}, 1.f).Ease(Ease::Linear);
  tween.Scale(obj, 3.f, 1.f).Ease(Ease::Linear);
  Seconds(0.5);
  EXPECT_NEAR(f, 1.f, 1e-4f);
  EXPECT_EQ(gold, 800);
  EXPECT_TRUE(std::is_sorted(seen.rbegin(), seen.rend()));  // counted down, whole numbers all the way
  EXPECT_NEAR(v2.x, 2.f, 1e-4f);
  EXPECT_NEAR(v2.y, -2.f, 1e-4f);
  EXPECT_NEAR(color.r, 0.5f, 1e-4f);
  EXPECT_NEAR(color.g, 0.25f, 1e-4f);
  EXPECT_NEAR(color.a, 0.5f, 1e-4f);
  ExpectNear(obj.LocalScale(), {2, 2, 2});
}

// A component with an opacity, as a sprite would have.
struct Faded : Component {
  float alpha = 1;
  float Alpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a; }
};

TEST_F(TweenBasics, FadeStaysWithinZeroAndOneUnderAnOvershootingEase) {
  Faded& sprite = obj.Add<Faded>();
  sprite.alpha = 0.4f;
  float highest = 0;
  // The peak is sampled on every update because OutBack overshoots in mid-flight and returns: the
  // final value alone would not show an alpha above 1.
  tween.Fade(sprite, 1.f, 1.f).Ease(Ease::OutBack).OnUpdate([&] {
    highest = std::max(highest, sprite.alpha);
  });
  Seconds(1);
  EXPECT_EQ(highest, 1.f);
  EXPECT_EQ(sprite.alpha, 1.f);
  auto t = tween.Fade(sprite, 0.f, 1.f);
  world.Destroy(obj);  // the sprite goes with its object, and so does the fade
  Frames(2);
  EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace eng::testing
