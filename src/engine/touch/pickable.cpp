/*
 * Carries a prop from pick to release for one finger at a time, whose id is in finger_ (-1 when
 * free). Normal ends and lost picks both go through LetGo. Event handlers may destroy the prop or
 * change its holder, so a handle to itself is checked before work continues after an event.
 */
#include "engine/touch/pickable.hpp"

#include "engine/scene/object.hpp"
#include "engine/touch/drop_target.hpp"
#include "engine/touch/touch_input.hpp"

namespace eng {

bool Pickable::OnFingerDown(const Finger& f) {
  if (!WouldTakeDown()) return false;
  finger_ = f.id;
  dragging_ = false;
  // A prop at {3, 2} touched at world point {2.5, 2} stores {0.5, 0}, which Follow adds back.
  offset_ = GetObject().Position().xy() - Touch().ScreenToWorld(f.px);
  onPicked.Invoke({&GetObject(), f.id});
  return true;
}

bool Pickable::BeginDrag(int finger) {
  const Finger* f = Touch().FindFinger(finger);
  if (!f || Held() || !IsActiveAndEnabled()) return false;
  Handle<Pickable> self(this);
  if (!Touch().Hand(finger, *this)) return false;
  finger_ = finger;
  dragging_ = true;
  offset_ = GetObject().Position().xy() - Touch().ScreenToWorld(f->px);
  onPicked.Invoke({&GetObject(), finger});
  if (!self || finger_ != finger) return true;
  onDragBegin.Invoke({&GetObject(), finger});
  return true;
}

void Pickable::OnFingerTick(const Finger& f) {
  // Moves arrive only when the finger travels, so the tick notices a lost pick under a resting
  // finger.
  if (f.id == finger_ && LostPick()) LetGo(f, FingerEnd::Cancelled);
}

void Pickable::OnFingerMove(const Finger& f) {
  if (f.id != finger_) return;
  if (LostPick()) return LetGo(f, FingerEnd::Cancelled);
  Handle<Pickable> self(this);
  if (!dragging_) {
    if (f.maxDistancePx <= Touch().MoveTolerance()) return;
    dragging_ = true;
    onDragBegin.Invoke({&GetObject(), f.id});
    if (!self || finger_ != f.id) return;
  }
  Follow(f);
  onDragging.Invoke({&GetObject(), f.id});
}

void Pickable::Follow(const Finger& f) {
  if (!followFinger) return;
  Object& o = GetObject();
  o.SetPosition({Touch().ScreenToWorld(f.px) + offset_, o.Position().z});
}

void Pickable::OnFingerEnd(const Finger& f, FingerEnd how) {
  if (f.id == finger_) LetGo(f, LostPick() ? FingerEnd::Cancelled : how);
}

void Pickable::LetGo(const Finger& f, FingerEnd how) {
  const int finger = finger_;
  const bool wasDragging = dragging_;
  // Cleared first: a handler below may pick the prop up again or destroy it.
  finger_ = -1;
  dragging_ = false;
  Handle<Pickable> self(this);
  Object& o = GetObject();
  if (wasDragging) {
    if (how == FingerEnd::Lifted) {
      // The lift can bring a position that no move reported, so the prop is placed there before
      // the drop.
      Follow(f);
      if (Handle<DropTarget> target = Touch().DropTargetAt(f.px, &o)) {
        // Held by handle because onDropped may destroy the target's object.
        Handle<Object> targetObject(&target->GetObject());
        target->onDropped.Invoke({&o, finger});
        if (!self) return;
        if (targetObject) onDroppedOn.Invoke({targetObject.get(), finger});
        if (!self) return;
      }
    }
    onDragEnd.Invoke({&o, finger});
    if (!self) return;
  }
  onReleased.Invoke({&o, finger});
}

}  // namespace eng
