#include "engine/render/view.hpp"

#include <gtest/gtest.h>

namespace eng {
namespace {

void ExpectNear(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST(View, WorldMeetsScreenAtTheDesignScale) {
  const PixelSize screen{540, 960};
  const OrthoView view{{1, 2}, 9.6f};
  EXPECT_FLOAT_EQ(RasterScale(view, screen), 0.5f);
  const Affine toPixels = PixelsFromWorld(view, screen);
  ExpectNear(toPixels.Apply({1, 2}), {270, 480});
  ExpectNear(toPixels.Apply({1, 2 + 9.6f}), {270, 0});
  ExpectNear(toPixels.Apply({1 + 5.4f, 2 - 9.6f}), {540, 960});

  // A 200 x 100 design-pixel picture pivoted at its bottom-centre, standing at the view's centre.
  const Affine quad = toPixels * Affine::TRS({1, 2}, 0, {1, 1}) * QuadFromSprite({2, 1}, {0.5f, 0});
  ExpectNear(quad.Apply({0, 0}), {270 - 50, 480 - 50});  // the picture's top-left corner
  ExpectNear(quad.Apply({1, 1}), {270 + 50, 480});       // its bottom-right, on the pivot's line
}

}  // namespace
}  // namespace eng
