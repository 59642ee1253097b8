// World-space outlines of colliders and the overlap tests between them. A shape is either a polygon (a box is
// a polygon of four corners, so rotation and scale come for free) or a circle. Touching edges count as
// overlapping: a finger on the very rim of a prop still reaches it.
#pragma once
#include <vector>

#include "engine/math/vec.hpp"

namespace eng {

struct Shape {
  enum class Kind { Polygon, Circle };
  Kind kind = Kind::Polygon;
  std::vector<Vec2> points;  // polygon corners in order, either winding; may be concave
  Vec2 centre;               // circle
  float radius = 0;          // circle

  static Shape Circle(Vec2 centre, float radius) { return {Kind::Circle, {}, centre, radius}; }
  static Shape Polygon(std::vector<Vec2> points) { return {Kind::Polygon, std::move(points), {}, 0}; }
};

bool Contains(const Shape& shape, Vec2 point);
bool Overlap(const Shape& a, const Shape& b);
Rect Bounds(const Shape& shape);
// A point inside the shape, near its middle: where a tool would put a finger to touch it.
Vec2 InteriorPoint(const Shape& shape);

}  // namespace eng
