/*
 * Checks repeated tweens: where the value stands in a later loop, how often the step and
 * completion callbacks fire, and how a loop without end is completed.
 */
#include <gtest/gtest.h>

#include "tween_fixture.hpp"

namespace eng::testing {
namespace {

using TweenLoops = TweenFixture;

struct LoopCase {
  LoopType type;
  float at1_25, at2_5, end;
};

TEST_F(TweenLoops, ThreeLoopsOfEachKind) {
  // One loop goes from 0 to 1 in a second. At 1.25 s the second loop is a quarter done: Restart is
  // at 0.25, Yoyo on its way back at 1 - 0.25, and Incremental builds on the first loop with 1 +
  // 0.25. At 2.5 s Yoyo runs forward again.
  const LoopCase cases[] = {
      {LoopType::Restart, 0.25f, 0.5f, 1.f},
      {LoopType::Yoyo, 0.75f, 0.5f, 1.f},
      {LoopType::Incremental, 1.25f, 2.5f, 3.f},
  };
  for (const auto& c : cases) {
    obj.SetLocalPosition({});
    int steps = 0, completes = 0;
    auto t = tween.MoveLocalX(obj, 1, 1.f)
                 .Ease(Ease::Linear)
                 .Loops(3, c.type)
                 .OnStepComplete([&] { ++steps; })
                 .OnComplete([&] { ++completes; });
    Seconds(1.25);
    EXPECT_NEAR(X(), c.at1_25, 1e-4f) << int(c.type);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(t.CompletedLoops(), 1);
    Seconds(1.25);
    EXPECT_NEAR(X(), c.at2_5, 1e-4f) << int(c.type);
    Seconds(0.5);
    EXPECT_EQ(X(), c.end) << int(c.type);
    // The last loop counts as a step as well as completing the tween.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenLoops, AnEndlessLoopRunsUntilCompletedAtTheEndOfItsLoop) {
  int completes = 0;
  auto t = tween.MoveLocalX(obj, 2, 1.f).Ease(Ease::Linear).Loops(-1, LoopType::Yoyo).OnComplete([&] {
    ++completes;
  });
  Seconds(10.25);
  EXPECT_TRUE(t.IsActive());
  EXPECT_NEAR(X(), 0.5f, 1e-3f);  // the eleventh loop runs forward again
  t.Complete();
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(X(), 2.f);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenLoops, ABigFrameCrossesSeveralLoopsAndCallsEachStep) {
  int steps = 0;
  tween.MoveLocalX(obj, 1, 0.1f).Ease(Ease::Linear).Loops(5).OnStepComplete([&] { ++steps; });
  // With loops of 0.1 s, one frame of 0.35 s passes three loop ends and stops halfway through the
  // fourth.
  world.Step(0.35);
  EXPECT_EQ(steps, 3);
  EXPECT_NEAR(X(), 0.5f, 1e-3f);
  world.Step(1);
  EXPECT_EQ(steps, 5);
  EXPECT_EQ(X(), 1.f);
}

}  // namespace
}  // namespace eng::testing
