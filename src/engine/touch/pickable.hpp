// A thing the finger can pick up and drag: a prop. A finger going down on its collider picks it; once the
// finger has moved beyond the touch input's move tolerance the drag begins and the object follows the finger
// at its own depth, keeping the offset it had from the finger so that it does not jump. Lifting the finger
// over a drop target drops it there. Events, in the order they fire:
//   onPicked, onDragBegin, onDragging (each move), then at the end of a drag: the target's onDropped and this
//   onDroppedOn (only on a drop), onDragEnd, onReleased. A pick without a drag ends with onReleased alone.
// The drop comes before the drag end so that a drop point can keep the prop where it landed before the prop's
// own drag-end handling would send it home.
#pragma once
#include "engine/assets/event.hpp"
#include "engine/math/vec.hpp"
#include "engine/touch/finger.hpp"

namespace eng {

class Pickable : public FingerHandler {
 public:
  Event onPicked, onDragBegin, onDragging, onDragEnd, onReleased;
  Event onDroppedOn;  // object: the drop target's object
  // Move the object with the finger; when off the prop only reports (something else moves it).
  bool followFinger = true;
  // While set, a held prop lets go (drag end, released, no drop) at the next input phase after it stops being
  // pickable: its component switched off or its object deactivated. Its collider does not count: the game
  // switches that off while the prop is held. When clear, the prop follows its finger regardless.
  bool dragOnlyWhilePickable = true;

  bool Held() const { return finger_ >= 0; }
  bool Dragging() const { return dragging_; }
  int HeldBy() const { return finger_; }
  // Takes a finger that is already down and starts dragging at once (a prop spawned under the finger). False
  // when the finger is not down or the prop is held already.
  bool BeginDrag(int finger);

 protected:
  bool WouldTakeDown() const override { return IsActiveAndEnabled() && !Held(); }
  bool OnFingerDown(const Finger& f) override;
  void OnFingerMove(const Finger& f) override;
  void OnFingerTick(const Finger& f) override;
  void OnFingerEnd(const Finger& f, FingerEnd how) override;

 private:
  bool LostPick() const { return dragOnlyWhilePickable && !IsActiveAndEnabled(); }
  void Follow(const Finger& f);
  void LetGo(const Finger& f, FingerEnd how);
  int finger_ = -1;
  bool dragging_ = false;
  Vec2 offset_;  // object position minus the finger's world point
};

}  // namespace eng
