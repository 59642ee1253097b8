/*
 * Ties a path tween to the drag and return of ObjectDrag, pausing it at the pick-up and playing it
 * again once the prop is back. A glide resumes the path through the MovedBackDrag override, an
 * instant return resumes it directly.
 */
#include "kit/object_move_to_path.hpp"

#include "engine/assets/type_registry.hpp"
#include "kit/content_fault.hpp"

namespace {
const bool registered = eng::RegisterComponent<ObjectMoveToPath>("ObjectMoveToPath", [](auto& t) {
  t.template Base<ObjectDrag>();
  t.Field("callbackPauseMoveToPath", &ObjectMoveToPath::callbackPauseMoveToPath);
  t.Field("callbackResumeMoveToPath", &ObjectMoveToPath::callbackResumeMoveToPath);
  t.Operation("PauseMoveToPath", &ObjectMoveToPath::PauseMoveToPath);
  t.Operation("PauseMoveToPathAndStartDrag", &ObjectMoveToPath::PauseMoveToPathAndStartDrag);
  t.Operation("ResumeMoveToPath", &ObjectMoveToPath::ResumeMoveToPath);
  t.Operation("ResumeMoveToPathInstant", &ObjectMoveToPath::ResumeMoveToPathInstant);
});
}  // namespace

void ObjectMoveToPath::Awake() {
  ObjectDrag::Awake();
  tweenPath = GetObject().Get<eng::PathTween>();
  kit::Required(tweenPath, *this, "PathTween");
}

void ObjectMoveToPath::PauseMoveToPath() {
  callbackPauseMoveToPath.Invoke();
  if (tweenPath) tweenPath->Pause();
}

void ObjectMoveToPath::PauseMoveToPathAndStartDrag() {
  // The path is paused before StartDrag records the position, so that the prop returns to the spot
  // where the path stopped.
  PauseMoveToPath();
  StartDrag();
}

void ObjectMoveToPath::ResumeMoveToPath() {
  if (isDontMoveBack) return;
  // Nothing is resumed here; that happens in MovedBackDrag when the glide arrives.
  EndDrag();
}

void ObjectMoveToPath::ResumeMoveToPathInstant() {
  // EndDragInstant makes the same check, but without this one the path and the event would go off
  // for a prop that stays where it was dropped.
  if (isDontMoveBack) return;
  // EndDragInstant does not call MovedBackDrag, so the path and the event are handled here.
  if (tweenPath) tweenPath->Play();
  EndDragInstant();
  callbackResumeMoveToPath.Invoke();
}

void ObjectMoveToPath::MovedBackDrag() {
  ObjectDrag::MovedBackDrag();
  if (tweenPath) tweenPath->Play();
  callbackResumeMoveToPath.Invoke();
}
