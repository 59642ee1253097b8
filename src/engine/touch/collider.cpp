/*
 * Builds collider outlines in world units from local sizes, radii and points, afresh on each call,
 * so nothing has to be updated when the object moves. Impossible outlines throw before any shape
 * is made.
 */
#include "engine/touch/collider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.hpp"
#include "engine/touch/touch_error.hpp"

namespace eng {
namespace {

[[noreturn]] void Refuse(const Component& c, const char* what) {
  throw TouchError(c.GetObject().Path() + ": " + what);
}

}  // namespace

Shape BoxCollider::WorldShape() const {
  if (size.x < 0 || size.y < 0) Refuse(*this, "box collider with a negative size");
  const Affine m = GetObject().WorldMatrix();
  // Size {2, 1} gives local corners from {-1, -0.5} to {1, 0.5} around the offset.
  const Vec2 h = size * 0.5f;
  return Shape::Polygon({m.Apply(offset + Vec2{-h.x, -h.y}), m.Apply(offset + Vec2{h.x, -h.y}),
                         m.Apply(offset + Vec2{h.x, h.y}), m.Apply(offset + Vec2{-h.x, h.y})});
}

Shape CircleCollider::WorldShape() const {
  if (radius < 0) Refuse(*this, "circle collider with a negative radius");
  const Affine m = GetObject().WorldMatrix();
  const Vec2 s = m.Scale();
  // Absolute values keep a negative scale from giving a negative radius.
  return Shape::Circle(m.Apply(offset), radius * std::max(std::abs(s.x), std::abs(s.y)));
}

Shape PolygonCollider::WorldShape() const {
  if (points.size() < 3) Refuse(*this, "polygon collider with fewer than three points");
  const Affine m = GetObject().WorldMatrix();
  std::vector<Vec2> world;
  world.reserve(points.size());
  // The offset is added before the matrix, so it turns and scales with the object.
  for (Vec2 p : points) world.push_back(m.Apply(p + offset));
  return Shape::Polygon(std::move(world));
}

}  // namespace eng
