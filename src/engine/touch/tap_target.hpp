// Something to tap (a click, with the mouse): fires when a finger goes down and is lifted on the same
// collider without wandering beyond the touch input's move tolerance. Time held does not matter; a cancelled
// finger never taps.
#pragma once
#include "engine/assets/event.hpp"
#include "engine/touch/finger.hpp"

namespace eng {

class TapTarget : public FingerHandler {
 public:
  Event onTap;  // object: this target's object; finger: the finger that tapped

 protected:
  bool WouldTakeDown() const override { return IsActiveAndEnabled(); }
  bool OnFingerDown(const Finger& f) override;
  void OnFingerEnd(const Finger& f, FingerEnd how) override;

 private:
  int finger_ = -1;
};

}  // namespace eng
