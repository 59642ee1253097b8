/*
 * Answers containment, overlap, bounds and interior-point questions for circles and polygons.
 * Contains and Overlap choose a helper by the kind of shape. Loops over edges pair each corner
 * with the one before it and start from the last, so the outline closes itself. Polygons need at
 * least one corner, because some paths read the first one unchecked.
 */
#include "engine/touch/shape.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Relative tolerance for "on the edge": shapes are a few world units across.
constexpr float kEps = 1e-5f;

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = Dot(ab, ab);
  // Places the nearest point along the segment, held between its ends. From {0, 0} to {4, 0}, p
  // {6, 3} gives 24 / 16 = 1.5, clamped to 1, so the distance is measured to {4, 0}. A zero-length
  // segment uses a and avoids dividing by zero.
  const float t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  return (p - (a + ab * t)).Length();
}

int Side(Vec2 a, Vec2 b, Vec2 p) {
  const float c = Cross(b - a, p - a);
  return c > kEps ? 1 : (c < -kEps ? -1 : 0);
}

bool OnSegment(Vec2 a, Vec2 b, Vec2 p) {
  return std::min(a.x, b.x) - kEps <= p.x && p.x <= std::max(a.x, b.x) + kEps &&
         std::min(a.y, b.y) - kEps <= p.y && p.y <= std::max(a.y, b.y) + kEps;
}

bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const int d1 = Side(c, d, a), d2 = Side(c, d, b), d3 = Side(a, b, c), d4 = Side(a, b, d);
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  // An end on the other segment's line counts only within that segment's extent. This covers
  // touching ends and overlaps along one line, where the sign products above are 0.
  return (d1 == 0 && OnSegment(c, d, a)) || (d2 == 0 && OnSegment(c, d, b)) ||
         (d3 == 0 && OnSegment(a, b, c)) || (d4 == 0 && OnSegment(a, b, d));
}

bool PolygonContains(const std::vector<Vec2>& poly, Vec2 p) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2 a = poly[i], b = poly[j];
    // Tested first because the crossing count below can go either way for a point on the rim.
    if (DistanceToSegment(p, a, b) <= kEps) return true;
    // Counts the edges crossed to the right of p; an odd count means inside. An edge must have one
    // end above p.y and the other not, which skips horizontal edges and so keeps the divisor from
    // being zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool PolygonsOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  for (size_t i = 0, j = a.size() - 1; i < a.size(); j = i++)
    for (size_t k = 0, l = b.size() - 1; k < b.size(); l = k++)
      if (SegmentsIntersect(a[j], a[i], b[l], b[k])) return true;
  // No edges cross: either one lies wholly inside the other or they are apart.
  return PolygonContains(b, a[0]) || PolygonContains(a, b[0]);
}

bool CirclePolygonOverlap(const Shape& circle, const std::vector<Vec2>& poly) {
  // Catches a circle deep inside the polygon, farther from each edge than its radius.
  if (PolygonContains(poly, circle.centre)) return true;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if (DistanceToSegment(circle.centre, poly[j], poly[i]) <= circle.radius + kEps) return true;
  return false;
}

}  // namespace

bool Contains(const Shape& s, Vec2 p) {
  if (s.kind == Shape::Kind::Circle) return (p - s.centre).Length() <= s.radius + kEps;
  return PolygonContains(s.points, p);
}

bool Overlap(const Shape& a, const Shape& b) {
  using K = Shape::Kind;
  if (a.kind == K::Circle && b.kind == K::Circle)
    return (a.centre - b.centre).Length() <= a.radius + b.radius + kEps;
  if (a.kind == K::Circle) return CirclePolygonOverlap(a, b.points);
  if (b.kind == K::Circle) return CirclePolygonOverlap(b, a.points);
  return PolygonsOverlap(a.points, b.points);
}

Rect Bounds(const Shape& s) {
  if (s.kind == Shape::Kind::Circle)
    return {s.centre.x - s.radius, s.centre.y - s.radius, s.radius * 2, s.radius * 2};
  float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
  for (Vec2 p : s.points) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 InteriorPoint(const Shape& s) {
  if (s.kind == Shape::Kind::Circle) return s.centre;
  // The area centroid lies inside a convex outline; a concave one (an L, a crescent) may have it outside, so
  // then take the middle of the first inside run of the horizontal line through it.
  float area = 0;
  Vec2 c{};
  for (size_t i = 0, j = s.points.size() - 1; i < s.points.size(); j = i++) {
    // w is twice the signed area of the triangle this edge forms with the origin. A square from
    // {0, 0} to {2, 2} sums to area 8 and c {24, 24}; dividing by 3 * 8 gives {1, 1}. Reversed
    // winding flips both signs and cancels out.
    const float w = Cross(s.points[j], s.points[i]);
    area += w;
    c += (s.points[j] + s.points[i]) * w;
  }
  // Corners in one line enclose no area to divide by, so the middle of the bounds is used.
  if (std::abs(area) > kEps)
    c = c / (3 * area);
  else {
    const Rect r = Bounds(s);
    c = {r.x + r.w / 2, r.y + r.h / 2};
  }
  if (Contains(s, c)) return c;
  std::vector<float> xs;
  for (size_t i = 0, j = s.points.size() - 1; i < s.points.size(); j = i++) {
    const Vec2 a = s.points[j], b = s.points[i];
    if ((a.y > c.y) != (b.y > c.y)) xs.push_back(a.x + (c.y - a.y) * (b.x - a.x) / (b.y - a.y));
  }
  std::sort(xs.begin(), xs.end());
  // Sorted crossings alternate between entering and leaving: 0, 1, 3 and 4 give x = 0.5.
  if (xs.size() >= 2) return {(xs[0] + xs[1]) / 2, c.y};
  return s.points.front();
}

}  // namespace eng
