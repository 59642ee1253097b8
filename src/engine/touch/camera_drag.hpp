// Drags a camera with a free finger (one that went down on nothing touchable), so that the world under the
// finger stays under it: horizontally, vertically or both. With a touch plane the camera's position stays
// inside the plane's bounds. One finger drives it at a time; switching the component off stops the drag.
#pragma once
#include "engine/scene/handle.hpp"
#include "engine/touch/finger.hpp"

namespace eng {

class Camera;
class TouchPlane;

class CameraDrag : public FingerHandler {
 public:
  Handle<Camera> camera;  // the camera on this object when empty
  Handle<TouchPlane> plane;
  bool horizontal = true;
  bool vertical = false;

  bool Dragging() const { return finger_ >= 0; }

 protected:
  bool OnFreeFingerDown(const Finger& f) override;
  void OnFingerMove(const Finger& f) override;
  void OnFingerEnd(const Finger& f, FingerEnd) override {
    if (f.id == finger_) finger_ = -1;
  }

 private:
  int finger_ = -1;
};

}  // namespace eng
