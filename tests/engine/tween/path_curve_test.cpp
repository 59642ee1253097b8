/*
 * Checks the curve beneath path tweens, which is addressed by distance travelled and not by a 0 to
 * 1 parameter.
 */
#include <gtest/gtest.h>

#include "engine/tween/path_curve.hpp"

namespace eng {
namespace {

TEST(PathCurve, PolylineIsMeasuredCornerToCorner) {
  PathCurve p({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, PathShape::Polyline);
  // Legs of 3 and 4 units. Distance 5 is therefore 2 units up the second leg, and a distance past
  // the end stays on the last point.
  EXPECT_FLOAT_EQ(p.Length(), 7);
  EXPECT_EQ(p.PointAt(1.5f), (Vec3{1.5f, 0, 0}));
  EXPECT_EQ(p.PointAt(5), (Vec3{3, 2, 0}));
  EXPECT_EQ(p.PointAt(100), (Vec3{3, 4, 0}));
  EXPECT_FLOAT_EQ(p.DistanceOfPoint(1), 3);
  EXPECT_NEAR(p.DirectionAt(5).y, 1.f, 1e-5f);
  PathCurve loop({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}, PathShape::Polyline, PathCurve::Ends::Closed);
  // Closing adds the leg from (3, 4) back to the start, 5 units long.
  EXPECT_FLOAT_EQ(loop.Length(), 12);
  EXPECT_EQ(loop.PointAt(12), (Vec3{0, 0, 0}));
  // A single point spans no curve.
  EXPECT_THROW(PathCurve({{1, 1, 0}}, PathShape::Smooth), std::logic_error);
}

TEST(PathCurve, SmoothCurvePassesThroughItsPointsAtAnEvenPace) {
  const std::vector<Vec3> pts = {{0, 0, 0}, {2, 3, 0}, {5, 1, 0}, {6, 6, 0}};
  PathCurve p(pts, PathShape::Smooth);
  for (size_t i = 0; i < pts.size(); ++i) {
    const Vec3 at = p.PointAt(p.DistanceOfPoint(i));
    EXPECT_NEAR((at - pts[i]).Length(), 0.f, 1e-4f) << i;
  }
  // Equal steps of distance give nearly equal steps on the curve.
  const int n = 200;
  const float step = p.Length() / n;
  for (int i = 0; i < n; ++i) {
    // A chord is never longer than its stretch of curve, so the 2% leaves room for bends.
    const float chord = (p.PointAt(step * float(i + 1)) - p.PointAt(step * float(i))).Length();
    EXPECT_NEAR(chord, step, step * 0.02f) << i;
  }
}

}  // namespace
}  // namespace eng
