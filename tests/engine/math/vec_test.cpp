/*
 * Checks hex colour parsing and that an affine transform and its inverse cancel out within float
 * tolerance.
 */
#include <gtest/gtest.h>

#include "engine/math/vec.hpp"

namespace eng {

TEST(Color, ParsesHexAndRejectsGarbage) {
  Color c;
  ASSERT_TRUE(Color::Parse("#FF8000", c));
  EXPECT_FLOAT_EQ(c.r, 1.f);
  EXPECT_NEAR(c.g, 128 / 255.f, 1e-6);
  EXPECT_FLOAT_EQ(c.a, 1.f);
  ASSERT_TRUE(Color::Parse("#00000080", c));
  EXPECT_NEAR(c.a, 128 / 255.f, 1e-6);
  // Refused in turn: empty text, no leading #, four digits, letters beyond F, and ten digits; six
  // and eight digits pass above.
  for (const char* bad : {"", "FF8000", "#FF80", "#GG0000", "#FF800000FF"}) EXPECT_FALSE(Color::Parse(bad, c)) << bad;
}

TEST(Affine, InverseUndoesTransform) {
  const Affine m = Affine::TRS({3, -2}, 30, {2, 0.5f});
  const Vec2 p{1.5f, 4};
  const Vec2 back = m.Inverse().Apply(m.Apply(p));
  EXPECT_NEAR(back.x, p.x, 1e-5);
  EXPECT_NEAR(back.y, p.y, 1e-5);
  EXPECT_NEAR(m.RotationDegrees(), 30, 1e-4);
}

}  // namespace eng
