/*
 * Listens to the exits a trigger watcher reports and turns the first one from the named object
 * into an event.
 */
#include "kit/object_drag_out_side_collision.hpp"

#include "engine/assets/type_registry.hpp"
#include "engine/scene/object.hpp"
#include "engine/touch/trigger_watcher.hpp"

namespace {
const bool registered =
    eng::RegisterComponent<ObjectDragOutSideCollision>("ObjectDragOutSideCollision", [](auto& t) {
      t.Field("nameColliderExit", &ObjectDragOutSideCollision::nameColliderExit);
      t.Field("callbackExit", &ObjectDragOutSideCollision::callbackExit);
    });
}  // namespace

void ObjectDragOutSideCollision::Awake() {
  eng::TriggerWatcher* watcher = GetObject().Get<eng::TriggerWatcher>();
  // A watcher that is already there keeps its own settings; only an added one is told to measure
  // with the collider off.
  if (!watcher) {
    watcher = &GetObject().Add<eng::TriggerWatcher>();
    watcher->watchWhileColliderDisabled = true;
  }
  watcher->onExit.AddListener(
      [self = eng::Handle<ObjectDragOutSideCollision>(this)](const eng::EventArgs& a) {
        if (self && a.object) self->OnTriggerExit(*a.object);
      });
}

void ObjectDragOutSideCollision::OnTriggerExit(const eng::Object& other) {
  // An exit while the object is inactive is ignored and does not use up the single firing.
  if (isDone || !GetObject().ActiveInHierarchy()) return;
  if (other.Name() != nameColliderExit) return;
  // Set before the event, so that a listener causing another exit cannot fire it again.
  isDone = true;
  callbackExit.Invoke();
}
