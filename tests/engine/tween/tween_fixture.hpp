// A world with the tween system installed and a frame clock of 60 steps a second, for the tween tests.
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"

namespace eng::testing {

struct TweenFixture : ::testing::Test {
  World world;
  Scene& scene = world.CreateScene("Test");
  TweenSystem& tween = world.Install<TweenSystem>();
  Object& obj = world.CreateObject("obj");

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
  }
  // Whole frames only, so that the times below land on frame boundaries.
  void Seconds(double s) { Frames(int(std::lround(s * 60))); }
  float X() const { return obj.LocalPosition().x; }
};

inline void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace eng::testing
