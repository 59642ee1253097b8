// 2D colliders: the outlines through which fingers reach objects and through which trigger areas meet. A
// collider sits on its object and follows the object's world transform; switching the component off makes the
// object untouchable through it (the game's interaction switch does exactly that). Outlines are in the
// object's local units, around `offset`.
#pragma once
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/touch/shape.hpp"

namespace eng {

class Collider : public Component {
 public:
  Vec2 offset;
  // A trigger only reports meeting other colliders; it is still touchable like any other collider.
  bool isTrigger = false;

  // The outline in world units; throws TouchError naming the object when the outline is impossible.
  virtual Shape WorldShape() const = 0;

  bool OverlapPoint(Vec2 world) const { return Contains(WorldShape(), world); }
  bool Overlaps(const Collider& other) const { return Overlap(WorldShape(), other.WorldShape()); }
  Rect WorldBounds() const { return Bounds(WorldShape()); }
  // A point inside the outline near its middle (the centre of a box or circle).
  Vec2 WorldCentre() const { return InteriorPoint(WorldShape()); }
};

class BoxCollider : public Collider {
 public:
  Vec2 size{1, 1};
  Shape WorldShape() const override;
};

// Under a non-uniform scale the circle keeps its shape and takes the larger of the two scales.
class CircleCollider : public Collider {
 public:
  float radius = 0.5f;
  Shape WorldShape() const override;
};

// A closed outline of at least three corners, convex or not.
class PolygonCollider : public Collider {
 public:
  std::vector<Vec2> points;
  Shape WorldShape() const override;
};

}  // namespace eng
