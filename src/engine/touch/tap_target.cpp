/*
 * Claims a finger when it goes down and decides at its end whether that was a tap.
 */
#include "engine/touch/tap_target.hpp"

#include "engine/touch/collider.hpp"
#include "engine/touch/touch_input.hpp"

namespace eng {

bool TapTarget::OnFingerDown(const Finger& f) {
  if (!WouldTakeDown()) return false;
  finger_ = f.id;
  return true;
}

void TapTarget::OnFingerEnd(const Finger& f, FingerEnd how) {
  if (f.id != finger_) return;
  finger_ = -1;
  if (how != FingerEnd::Lifted || !IsActiveAndEnabled() || f.maxDistancePx > Touch().MoveTolerance()) return;
  const TouchInput& touch = Touch();
  const Collider* c = f.downOn.get();
  // The original collider is tested directly, so another object that has moved on top of it does
  // not stop the tap.
  if (!c || !touch.Reachable(*c) || touch.UiWantsPointer(f.px) || !c->OverlapPoint(touch.ScreenToWorld(f.px)))
    return;
  onTap.Invoke({&GetObject(), f.id});
}

}  // namespace eng
