// The scale an object shows in the world as the product of its own and its ancestors' scales, axis by axis,
// so that a mirrored figure (x -1) reads as mirrored, consistent with its world rotation being the sum of the
// rotations above it. Copies made with this scale and that rotation look like the original.
#pragma once
#include "engine/math/vec.hpp"
#include "engine/scene/object.hpp"

namespace kit {

inline eng::Vec2 WorldScale(const eng::Object& object) {
  eng::Vec2 s{1, 1};
  for (const eng::Object* o = &object; o; o = o->Parent()) {
    const eng::Vec3 l = o->LocalScale();
    s = {s.x * l.x, s.y * l.y};
  }
  return s;
}

}  // namespace kit
