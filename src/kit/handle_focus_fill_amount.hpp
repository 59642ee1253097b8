// A marker (a glint, a knob) that rides along a horizontal bar at the point its image's fill amount gives:
// from `xMin` at an empty bar to `xMax` at a full one, placed after every frame's updates.
#pragma once
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

namespace eng {
class UiImage;
}

class HandleFocusFillAmount : public eng::Component {
 public:
  eng::Handle<eng::UiImage> imageFocusAmount;
  float xMin = 0, xMax = 0;
  eng::Vec2 pointUpdate;  // the marker's local position; its y stays
  float xDistance = 0;

 protected:
  void Start() override;
  void LateUpdate(float dt) override;
};
