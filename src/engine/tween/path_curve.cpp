/*
 * Runs a curve through waypoints and finds places on it by distance travelled, so that even steps
 * in distance give nearly even motion. The constructor walks the curve once and records the
 * running length beside the curve parameter, whose whole numbers are the waypoints. Lookups by
 * distance search that table and evaluate the curve at the parameter found.
 */
#include "engine/tween/path_curve.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace eng {
namespace {

// Samples per segment of the smooth curve when measuring it; a polyline needs only its corners.
constexpr int kSmoothSamples = 48;

// Passes through p1 at u = 0 and p2 at u = 1; p0 and p3 only bend the way between.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
  const float u2 = u * u, u3 = u2 * u;
  const auto blend = [&](float a, float b, float c, float d) {
    return 0.5f * (2 * b + (c - a) * u + (2 * a - 5 * b + 4 * c - d) * u2 + (3 * b - a - 3 * c + d) * u3);
  };
  return {blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y), blend(p0.z, p1.z, p2.z, p3.z)};
}

}  // namespace

PathCurve::PathCurve(std::vector<Vec3> points, PathShape shape, Ends ends)
    : points_(std::move(points)), shape_(shape), closed_(ends == Ends::Closed) {
  if (points_.size() < 2) throw std::logic_error("a path needs at least two points");
  // A closed path has one more segment, from the last point back to the first: four points give
  // four instead of three.
  segments_ = closed_ ? points_.size() : points_.size() - 1;
  const int perSegment = shape_ == PathShape::Smooth ? kSmoothSamples : 1;
  samples_.reserve(segments_ * perSegment + 1);
  samples_.push_back({0, 0});
  Vec3 last = points_.front();
  for (size_t s = 0; s < segments_; ++s)
    for (int k = 1; k <= perSegment; ++k) {
      const float param = float(s) + float(k) / float(perSegment);
      const Vec3 p = Evaluate(param);
      // Sums straight chords, so a smooth curve measures slightly short.
      length_ += (p - last).Length();
      samples_.push_back({length_, param});
      last = p;
    }
}

Vec3 PathCurve::Control(long i) const {
  const long n = long(points_.size());
  // The second modulo handles negative indices: with four points, -1 becomes 3.
  if (closed_) return points_[size_t(((i % n) + n) % n)];
  // Past the ends, mirror the neighbour so that the curve leaves and arrives without a kink.
  if (i < 0) return points_[0] * 2.f - points_[1];
  if (i >= n) return points_[size_t(n - 1)] * 2.f - points_[size_t(n - 2)];
  return points_[size_t(i)];
}

Vec3 PathCurve::Evaluate(float param) const {
  param = std::clamp(param, 0.f, float(segments_));
  long seg = long(param);
  // The very end belongs to the last segment with u = 1, not to one past it.
  if (seg >= long(segments_)) seg = long(segments_) - 1;
  const float u = param - float(seg);
  if (shape_ == PathShape::Polyline) return Lerp(Control(seg), Control(seg + 1), u);
  return CatmullRom(Control(seg - 1), Control(seg), Control(seg + 1), Control(seg + 2), u);
}

Vec3 PathCurve::PointAt(float distance) const {
  if (samples_.empty()) return {};
  distance = std::clamp(distance, 0.f, length_);
  auto it = std::lower_bound(samples_.begin(), samples_.end(), distance,
                             [](const Sample& s, float d) { return s.distance < d; });
  if (it == samples_.begin()) return Evaluate(0);
  if (it == samples_.end()) return Evaluate(float(segments_));
  const Sample& b = *it;
  const Sample& a = *(it - 1);
  const float span = b.distance - a.distance;
  // Places the distance between two samples: 3 between 2 and 4 gives 0.5.
  const float f = span > 0 ? (distance - a.distance) / span : 0;
  return Evaluate(a.param + (b.param - a.param) * f);
}

Vec2 PathCurve::DirectionAt(float distance) const {
  const float step = std::max(length_ * 1e-3f, 1e-5f);
  // Clamping makes the difference one-sided at the ends, also on a closed path.
  const float a = std::clamp(distance - step, 0.f, length_), b = std::clamp(distance + step, 0.f, length_);
  const Vec2 d = (PointAt(b) - PointAt(a)).xy();
  const float len = d.Length();
  // Without movement in x and y there is no direction, so it falls back to +x.
  return len > 0 ? d / len : Vec2{1, 0};
}

float PathCurve::DistanceOfPoint(size_t index) const {
  if (index >= points_.size()) throw std::out_of_range("path point index");
  // Each waypoint has a sample with exactly its whole-number parameter, so the first match is the
  // waypoint itself.
  for (const Sample& s : samples_)
    if (s.param >= float(index)) return s.distance;
  return length_;
}

}  // namespace eng
