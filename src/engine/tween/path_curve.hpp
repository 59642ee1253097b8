// The course of a path tween: a polyline or a smooth curve through a list of points, measured by its length
// so that a mover travels it at an even speed. The smooth curve passes through every point.
#pragma once
#include <vector>

#include "engine/math/vec.hpp"

namespace eng {

enum class PathShape { Polyline, Smooth };

class PathCurve {
 public:
  PathCurve() = default;
  // At least two points. `closed` adds the way from the last point back to the first.
  enum class Ends { Open, Closed };
  PathCurve(std::vector<Vec3> points, PathShape shape, Ends ends = Ends::Open);

  float Length() const { return length_; }
  // A point by its distance from the start along the course (clamped to 0..Length()).
  Vec3 PointAt(float distance) const;
  // The direction of travel (unit length, in the x-y plane) at a distance; (1, 0) where it cannot be told.
  Vec2 DirectionAt(float distance) const;
  // The distance along the course at which point `index` is passed.
  float DistanceOfPoint(size_t index) const;
  size_t PointCount() const { return points_.size(); }

 private:
  struct Sample {
    float distance;
    float param;  // segment index + position within it
  };
  Vec3 Evaluate(float param) const;
  Vec3 Control(long i) const;

  std::vector<Vec3> points_;
  PathShape shape_ = PathShape::Polyline;
  bool closed_ = false;
  size_t segments_ = 0;
  std::vector<Sample> samples_;
  float length_ = 0;
};

}  // namespace eng
