/*
 * Checks the geometry beneath touch picking: whether a point lies in a shape, whether two shapes
 * overlap, and whether a point can be found inside an outline. The first tests use plain shapes in
 * tables of cases, chosen around rims, corners and hollows. The last one goes through collider
 * components to check that the transforms of an object and its parent reach the world shape.
 */
#include <gtest/gtest.h>

#include "engine/touch/shape.hpp"
#include "engine/touch/touch_error.hpp"
#include "touch_fixture.hpp"

namespace eng::touch_test {
namespace {

// h is half the side length, so Square({0, 0}, 1) spans -1 to 1 on both axes.
Shape Square(Vec2 c, float h) {
  return Shape::Polygon({{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}});
}
// An L: the square (0,0)-(2,2) without its upper right quarter.
Shape Ell() { return Shape::Polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}); }

TEST(Shape, PointContainment) {
  struct Case {
    const char* what;
    Shape shape;
    Vec2 p;
    bool inside;
  } cases[] = {
      {"square centre", Square({0, 0}, 1), {0, 0}, true},
      {"square rim counts", Square({0, 0}, 1), {1, 0.5f}, true},
      {"square outside", Square({0, 0}, 1), {1.01f, 0}, false},
      {"L foot", Ell(), {1.5f, 0.5f}, true},
      {"L notch is outside", Ell(), {1.5f, 1.5f}, false},
      {"circle rim counts", Shape::Circle({1, 1}, 1), {2, 1}, true},
      {"circle just outside", Shape::Circle({1, 1}, 1), {1.72f, 1.72f}, false},
  };
  // The point (1.72, 1.72) is about 1.02 from the centre of the circle at (1, 1): outside its
  // radius of 1, yet inside its bounding square.
  for (const auto& c : cases) EXPECT_EQ(Contains(c.shape, c.p), c.inside) << c.what;
}

TEST(Shape, OverlapOfPairs) {
  struct Case {
    const char* what;
    Shape a, b;
    bool overlap;
  } cases[] = {
      {"crossing squares", Square({0, 0}, 1), Square({1.5f, 1.5f}, 1), true},
      {"touching edges", Square({0, 0}, 1), Square({2, 0}, 1), true},
      {"apart", Square({0, 0}, 1), Square({2.1f, 0}, 1), false},
      {"small inside big, no edge crossing", Square({0, 0}, 3), Square({0.5f, 0}, 0.5f), true},
      {"big around small, other order", Square({0.5f, 0}, 0.5f), Square({0, 0}, 3), true},
      {"square in the L's notch", Ell(), Square({1.6f, 1.6f}, 0.3f), false},
      {"circles touching", Shape::Circle({0, 0}, 1), Shape::Circle({2, 0}, 1), true},
      {"circles apart", Shape::Circle({0, 0}, 1), Shape::Circle({2.1f, 0}, 1), false},
      {"circle near square corner, outside", Shape::Circle({1.8f, 1.8f}, 1), Square({0, 0}, 1), false},
      {"circle over square edge", Shape::Circle({1.8f, 0}, 1), Square({0, 0}, 1), true},
      {"circle inside square", Shape::Circle({0, 0}, 0.2f), Square({0, 0}, 1), true},
  };
  for (const auto& c : cases) {
    // Two cases catch shortcuts. The square in the notch lies partly within the convex hull of the
    // L but not in the L. The circle at (1.8, 1.8) is about 1.13 from the corner (1, 1), although
    // the bounding boxes overlap.
    EXPECT_EQ(Overlap(c.a, c.b), c.overlap) << c.what;
    // Overlap has to give the same answer in either order, also when a circle meets a polygon or
    // one shape encloses the other.
    EXPECT_EQ(Overlap(c.b, c.a), c.overlap) << c.what << " (swapped)";
  }
}

TEST(Shape, InteriorPointLiesInsideEvenForAConcaveOutline) {
  // A crescent-like U whose centroid falls in the gap.
  const Shape u = Shape::Polygon({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
  // The centroid of the U is about (1.5, 1.36), in the gap between x 1 and 2 above y 1, so
  // returning the centroid would fail here.
  EXPECT_TRUE(Contains(u, InteriorPoint(u)));
  EXPECT_TRUE(Contains(Ell(), InteriorPoint(Ell())));
}

TEST_F(TouchFixture, CollidersFollowTheirObjectsTransform) {
  Object& parent = world.CreateObject("parent");
  parent.SetLocalPosition({2, 1, 0});
  // Together the parent's values map a local point (x, y) of the child to (2 - 2y, 1 + 2x) in the
  // world.
  parent.SetLocalRotation(90);
  parent.SetLocalScale({2, 2, 1});
  Object& child = world.CreateObject("child", &parent);
  auto& box = child.Add<BoxCollider>();
  box.size = {2, 1};
  box.offset = {1, 0};
  // Local box x in [0, 2], y in [-0.5, 0.5]; scaled by 2 and turned a quarter: world x in [1, 3], y in [1,
  // 5].
  EXPECT_TRUE(box.OverlapPoint({2, 4.9f}));
  EXPECT_FALSE(box.OverlapPoint({3.2f, 2}));
  EXPECT_FALSE(box.OverlapPoint({2, 0.9f}));
  // The rectangle starts at its lowest x and y, here (1, 1), and measures 2 by 4 because the
  // quarter turn swaps the sides.
  const Rect b = box.WorldBounds();
  EXPECT_NEAR(b.x, 1, 1e-4);
  EXPECT_NEAR(b.y, 1, 1e-4);
  EXPECT_NEAR(b.w, 2, 1e-4);
  EXPECT_NEAR(b.h, 4, 1e-4);

  auto& circle = child.Add<CircleCollider>();
  circle.radius = 0.5f;
  child.SetLocalScale({1, 3, 1});  // the larger scale wins: world radius 0.5 * 2 * 3 = 3
  EXPECT_NEAR(circle.WorldShape().radius, 3, 1e-4);

  auto& poly = child.Add<PolygonCollider>();
  poly.points = {{0, 0}, {1, 0}};
  // Two points enclose no area. The error comes when the shape is asked for, not when the points
  // are set.
  EXPECT_THROW(poly.WorldShape(), TouchError);
}

}  // namespace
}  // namespace eng::touch_test
