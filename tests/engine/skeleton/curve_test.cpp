/*
 * Checks the easing curves that shape the way from one key to the next. Named eases are held to
 * shared properties (ends at 0 and 1, no turning back, mirrored pairs), while stepped and Bezier
 * curves are probed at chosen points. The last test looks eases up by name.
 */
#include "engine/skeleton/curve.hpp"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Stepped is not listed, since it holds its value instead of rising and is tested separately.
constexpr KeyEase kNamed[] = {KeyEase::Linear,   KeyEase::InQuad,    KeyEase::OutQuad,    KeyEase::InOutQuad,
                              KeyEase::InCubic,  KeyEase::OutCubic,  KeyEase::InOutCubic, KeyEase::InSine,
                              KeyEase::OutSine,  KeyEase::InOutSine, KeyEase::InBack,     KeyEase::OutBack,
                              KeyEase::InOutBack};

TEST(Curve, EveryEaseRunsFromZeroToOneAndMirrorsItsCounterpart) {
  for (KeyEase e : kNamed) {
    const Curve c(e);
    EXPECT_FLOAT_EQ(c.Apply(0), 0) << int(e);
    EXPECT_FLOAT_EQ(c.Apply(1), 1) << int(e);
    const bool back = e == KeyEase::InBack || e == KeyEase::OutBack || e == KeyEase::InOutBack;
    float previous = 0;
    // The back eases are kept out of this loop, because they leave the range from 0 to 1 and so
    // must turn back.
    for (float t = 0.05f; t < 1 && !back; t += 0.05f) {
      EXPECT_GE(c.Apply(t), previous) << int(e) << " turns back at " << t;
      previous = c.Apply(t);
    }
  }
  // An "out" ease is the "in" ease played backwards; "in-out" passes the middle at the middle.
  const std::pair<KeyEase, KeyEase> mirrored[] = {{KeyEase::InQuad, KeyEase::OutQuad},
                                                  {KeyEase::InCubic, KeyEase::OutCubic},
                                                  {KeyEase::InSine, KeyEase::OutSine},
                                                  {KeyEase::InBack, KeyEase::OutBack}};
  // For InQuad at 0.3 the mirror is 1 - 0.7 * 0.7 = 0.51.
  for (auto [in, out] : mirrored)
    for (float t : {0.1f, 0.3f, 0.7f})
      EXPECT_NEAR(Curve(out).Apply(t), 1 - Curve(in).Apply(1 - t), 1e-5) << int(in) << " at " << t;
  for (KeyEase e : {KeyEase::InOutQuad, KeyEase::InOutCubic, KeyEase::InOutSine, KeyEase::InOutBack})
    EXPECT_NEAR(Curve(e).Apply(0.5f), 0.5f, 1e-5) << int(e);
}

TEST(Curve, BackOvershootsSteppedHoldsAndBezierFollowsItsHandles) {
  EXPECT_GT(Curve(KeyEase::OutBack).Apply(0.8f), 1.f);
  EXPECT_LT(Curve(KeyEase::InBack).Apply(0.2f), 0.f);
  EXPECT_EQ(Curve(KeyEase::Stepped).Apply(0.99f), 0.f);
  // Handles on the diagonal make a straight line; handles that pull y past 1 overshoot.
  const Curve straight = Curve::Bezier(1 / 3.f, 1 / 3.f, 2 / 3.f, 2 / 3.f);
  for (float t : {0.1f, 0.5f, 0.9f}) EXPECT_NEAR(straight.Apply(t), t, 1e-4);
  // The first handle lies far along x at height 0, so at half time the curve has risen to only
  // about 0.13.
  const Curve easeIn = Curve::Bezier(0.9f, 0, 1, 1);
  EXPECT_LT(easeIn.Apply(0.5f), 0.2f);
  EXPECT_GT(Curve::Bezier(0.3f, 0, 0.2f, 1.6f).Apply(0.8f), 1.f);
}

TEST(Curve, NamesReadBackAndUnknownNamesFail) {
  KeyEase e;
  // ASSERT leaves the test on failure, so e, which starts without a value, is not read unset.
  ASSERT_TRUE(Curve::FromName("InOutSine", e));
  EXPECT_EQ(e, KeyEase::InOutSine);
  ASSERT_TRUE(Curve::FromName("Stepped", e));
  EXPECT_EQ(e, KeyEase::Stepped);
  EXPECT_FALSE(Curve::FromName("bouncy", e));
}

}  // namespace
}  // namespace eng
