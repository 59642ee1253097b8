// A finger (or the mouse standing in for one) as the touch input tracks it, and the base of the components
// that take part in finger input. When a finger goes down, the touch input offers it to the handlers of the
// topmost object under it that would take it; those that take it get its moves and its end. A finger that no
// object takes is offered to the handlers that want free fingers (a camera drag, a selector clearing its
// selection).
#pragma once
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

namespace eng {

class Collider;
class TouchInput;

struct Finger {
  int id = -1;
  Vec2 startPx;     // where it went down, in screen pixels (y down)
  Vec2 px;          // where it is now
  Vec2 previousPx;  // where it was before the last move
  // The farthest it has been from where it went down: a finger that wandered off and came back is no tap.
  float maxDistancePx = 0;
  // The collider of the object that took it when it went down (empty for a free finger).
  Handle<Collider> downOn;
};

// How a finger ended: lifted in the window, or cancelled (focus lost, released outside the window, the touch
// root switched off). A cancelled finger never drops, taps or selects; it only lets go.
enum class FingerEnd { Lifted, Cancelled };

class FingerHandler : public Component {
 protected:
  friend class TouchInput;
  TouchInput& Touch() const;

  // Would a finger going down on this object be taken now? Also answers the developer tool's "what is under".
  virtual bool WouldTakeDown() const { return false; }
  // The finger went down on this object. Return true to take it.
  virtual bool OnFingerDown(const Finger&) { return false; }
  // A finger went down where no object took it. Return true to take it.
  virtual bool OnFreeFingerDown(const Finger&) { return false; }
  virtual void OnFingerMove(const Finger&) {}
  // Once a frame, before that frame's pointer events, for every finger this handler holds.
  virtual void OnFingerTick(const Finger&) {}
  virtual void OnFingerEnd(const Finger&, FingerEnd) {}
};

}  // namespace eng
