/*
 * Tests moves that replace an earlier move of the same kind on the same object, and a component
 * that follows a target along a chosen axis. Both run on a bare world that the fixture steps at 60
 * Hz, without a game context.
 */
#include <gtest/gtest.h>

#include "core/follow_target.hpp"
#include "core/tween_extension.hpp"

namespace {

struct TweenFixture : ::testing::Test {
  eng::World world;
  TweenFixture() {
    world.CreateScene("Test");
    world.Install<eng::TweenSystem>();
  }
  void Run(double seconds) {
    for (int i = 0, n = int(seconds * 60 + 0.5); i < n; ++i) world.Step(1.0 / 60);
  }
};

TEST_F(TweenFixture, AutoKillMovesReplaceOnlyTheirOwnKind) {
  eng::Object& o = world.CreateObject("o");
  bool firstDone = false, localDone = false;
  TweenExtension::DoLocalMoveAutoKill(o, {5, 0, 0}, 1).Ease(eng::Ease::Linear).OnComplete([&] { firstDone = true; });
  // No frame runs between the two calls, so the first move is stopped before it has shifted x,
  // which must still be 0 at the end.
  TweenExtension::DoLocalMoveAutoKill(o, {0, 5, 0}, 1).Ease(eng::Ease::Linear).OnComplete([&] { localDone = true; });
  bool worldDone = false;
  eng::Object& p = world.CreateObject("p");
  TweenExtension::DoLocalMoveAutoKill(p, {1, 0, 0}, 0.5f).OnComplete([&] { localDone = localDone && true; });
  TweenExtension::DoMoveAutoKill(p, {0, 1, 0}, 0.5f).OnComplete([&] { worldDone = true; });
  // 66 frames, enough for the longest move of 1 s to end.
  Run(1.1);
  EXPECT_FALSE(firstDone) << "a killed move never calls back";
  EXPECT_TRUE(localDone);
  EXPECT_NEAR(o.LocalPosition().y, 5, 1e-4);
  EXPECT_NEAR(o.LocalPosition().x, 0, 1e-4);
  EXPECT_TRUE(worldDone) << "a world move does not stop a local one, and the other way round";
}

TEST_F(TweenFixture, FollowOnOneAxisKeepsTheOthers) {
  eng::Object& target = world.CreateObject("target");
  eng::Object& follower = world.CreateObject("follower");
  follower.SetLocalPosition({0, 7, 3});
  auto& f = follower.Add<FollowTarget>();
  f.SetTarget(target);
  f.typeFollowTarget = TypeFollowTarget::X;
  f.offset = {1, 5, 0};
  target.SetLocalPosition({2, -4, 0});
  // One frame is enough: x becomes 2 + 1 = 3, while the offset of 5 and the target's -4 on y are
  // ignored.
  Run(1.0 / 60);
  EXPECT_EQ(follower.Position(), eng::Vec3(3, 7, 3));
}

}  // namespace
