// A bounded plane for dragging a camera across: the range that the camera's position may take, in world units
// around the plane object's own position. Equal bounds on an axis pin the camera there.
#pragma once
#include <algorithm>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/touch/touch_error.hpp"

namespace eng {

class TouchPlane : public Component {
 public:
  float minX = 0, maxX = 0, minY = 0, maxY = 0;

  Vec2 Clamp(Vec2 world) const {
    if (minX > maxX || minY > maxY)
      throw TouchError(GetObject().Path() + ": touch plane with a minimum above its maximum");
    const Vec2 at = GetObject().Position().xy();
    return {std::clamp(world.x, at.x + minX, at.x + maxX), std::clamp(world.y, at.y + minY, at.y + maxY)};
  }
};

}  // namespace eng
