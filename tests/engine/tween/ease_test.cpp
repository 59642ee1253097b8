/*
 * Pins down the easing functions, which map a time from 0 to 1 onto a progress value. Sample
 * points fix the formula of most curves, a sweep over the enumeration checks the ends and the
 * names of each, and a last test checks that the optional shape parameters have an effect.
 */
#include <gtest/gtest.h>

#include "engine/tween/ease.hpp"

namespace eng {
namespace {

struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

TEST(Ease, KnownValuesAtFixedPoints) {
  // An Out curve is its In curve turned about the middle, 1 - f(1 - t): InBounce at 0.5 is 1 -
  // 0.765625 = 0.234375. An InOut curve runs both halves at double speed: InOutCubic at 0.25 is 4
  // * 0.25^3 = 0.0625.
  const EasePoint points[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f},   {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, 0.1339746f},    {Ease::OutCirc, 0.5f, 0.8660254f},
      {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},     {Ease::InOutBack, 0.5f, 0.5f},
      {Ease::InOutElastic, 0.5f, 0.5f},    {Ease::InOutCirc, 0.5f, 0.5f},
  };
  for (const auto& p : points)
    EXPECT_NEAR(EaseValue(p.ease, p.t), p.expected, 1e-5f) << EaseName(p.ease) << " at " << p.t;
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndHasItsName) {
  // Relies on the enumerators being consecutive from 0 with InOutBounce last; a curve added after
  // it would not be covered.
  for (int i = 0; i <= int(Ease::InOutBounce); ++i) {
    const Ease e = Ease(i);
    // The ends must be exact, which a formula alone may not give: 2^(10(t - 1)) is about 0.001 at
    // t = 0.
    EXPECT_EQ(EaseValue(e, 0), 0.f) << EaseName(e);
    EXPECT_EQ(EaseValue(e, 1), 1.f) << EaseName(e);
    // Continuous near the ends: no curve jumps just inside its range.
    EXPECT_NEAR(EaseValue(e, 1e-6f), 0.f, 0.01f) << EaseName(e);
    EXPECT_NEAR(EaseValue(e, 1 - 1e-6f), 1.f, 0.01f) << EaseName(e);
    Ease back{};
    // An assertion, since without a match the comparison below would only test the default value.
    ASSERT_TRUE(EaseFromName(EaseName(e), back));
    EXPECT_EQ(back, e);
  }
  Ease unused{};
  EXPECT_FALSE(EaseFromName("OutQuadd", unused));
}

TEST(Ease, ShapeChangesOvershootAndPeriod) {
  // By the usual formula OutBack at 0.5 is 0.875 + overshoot / 8, so 1.25 against 1.375.
  EXPECT_LT(EaseValue(Ease::OutBack, 0.5f, {.overshoot = 3}),
            EaseValue(Ease::OutBack, 0.5f, {.overshoot = 4}));
  EXPECT_NE(EaseValue(Ease::OutElastic, 0.3f, {.period = 0.3f}),
            EaseValue(Ease::OutElastic, 0.3f, {.period = 0.5f}));
  EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f, {.amplitude = 2}), EaseValue(Ease::OutElastic, 0.1f));
}

}  // namespace
}  // namespace eng
