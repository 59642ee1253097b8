/*
 * Checks how a clip, made of an optional rectangle to stay inside and an optional hole to stay out
 * of, is cut into plain pixel rectangles on a 100 by 60 target. Each result must be non-empty,
 * within the allowed region and apart from the others. Disjoint rectangles confined to that region
 * can only add up to its area by filling it, so the sum at the end proves exact cover.
 */
#include "engine/render/clip.hpp"

#include <gtest/gtest.h>

namespace eng {
namespace {

int Area(PixelRect r) { return r.empty() ? 0 : r.w * r.h; }

TEST(Clip, ResolvesToDisjointRectanglesCoveringExactlyTheAllowedArea) {
  const PixelSize target{100, 60};
  struct Case {
    const char* name;
    Clip clip;
    int rects;
    int area;
  };
  // The hole on the left edge covers only x 0 to 20 of the target, so it removes 20 * 20 = 400 and
  // leaves nothing to its left: three rectangles, not four. In the fractional case the edges
  // round, not the width: 9.6 becomes 10 and 20.4 becomes 20, giving 10 * 60 = 600.
  const Case cases[] = {
      {"none", {}, 1, 6000},
      {"inside", {Rect{10, 10, 20, 20}, std::nullopt}, 1, 400},
      {"inside past the edge", {Rect{90, 50, 40, 40}, std::nullopt}, 1, 100},
      {"hole in the middle", {std::nullopt, Rect{40, 20, 20, 20}}, 4, 6000 - 400},
      {"hole on the left edge", {std::nullopt, Rect{-10, 20, 30, 20}}, 3, 6000 - 400},
      {"hole across the full height", {std::nullopt, Rect{30, -5, 40, 80}}, 2, 6000 - 2400},
      {"hole covering everything", {std::nullopt, Rect{-1, -1, 200, 200}}, 0, 0},
      {"hole elsewhere", {std::nullopt, Rect{200, 0, 10, 10}}, 1, 6000},
      {"hole inside an inside", {Rect{0, 0, 50, 60}, Rect{40, 20, 20, 20}}, 3, 3000 - 200},
      {"fractional edges round", {Rect{9.6f, 0, 10.8f, 60}, std::nullopt}, 1, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ClipRects out = Resolve(c.clip, target);
    EXPECT_EQ(out.count, c.rects);
    int total = 0;
    for (const PixelRect& r : out) {
      EXPECT_FALSE(r.empty());
      EXPECT_EQ(r.Intersect({0, 0, target.width, target.height}), r) << "leaves the target";
      if (c.clip.inside) {
        EXPECT_EQ(r.Intersect(PixelRect::Round(*c.clip.inside)), r) << "leaves the inside";
      }
      if (c.clip.outside) {
        EXPECT_TRUE(r.Intersect(PixelRect::Round(*c.clip.outside)).empty()) << "enters the hole";
      }
      total += Area(r);
    }
    for (int i = 0; i < out.count; ++i) {
      for (int j = i + 1; j < out.count; ++j) EXPECT_TRUE(out.rects[i].Intersect(out.rects[j]).empty());
    }
    EXPECT_EQ(total, c.area);
  }
}

}  // namespace
}  // namespace eng
