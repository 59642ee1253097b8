/*
 * Takes an item from the provider, then parents, places, activates, drags and selects it before
 * reporting it. The provider and the handlers may destroy the item or the spawner, so both are
 * held by handle and checked between steps.
 */
#include "engine/touch/spawn_with_finger.hpp"

#include "engine/scene/object.hpp"
#include "engine/touch/pickable.hpp"
#include "engine/touch/selectable.hpp"
#include "engine/touch/touch_error.hpp"
#include "engine/touch/touch_input.hpp"

namespace eng {

bool SpawnWithFinger::OnFingerDown(const Finger& f) {
  if (!WouldTakeDown()) return false;
  Spawn(f.id);
  return true;
}

Object* SpawnWithFinger::Spawn(int finger) {
  if (!provideItem) throw TouchError(GetObject().Path() + ": spawner without an item provider");
  TouchInput& touch = Touch();
  const Finger* f = touch.FindFinger(finger);
  if (!f) return nullptr;
  // Copied so that nothing after the provider call relies on a pointer into the touch input's
  // list.
  const Vec2 px = f->px;
  Handle<SpawnWithFinger> self(this);
  Handle<Object> item(provideItem(*this));
  if (!self || !item) return nullptr;
  if (dragAfterSpawn && !item->Get<Pickable>())
    throw TouchError(item->Path() + ": spawned to be dragged but has no Pickable");

  item->SetParent(&GetObject(), Object::Keep::WorldPosition);
  // The pixel offset is added before the conversion, so its world length depends on the camera.
  const Vec2 at = touch.ScreenToWorld(px + pixelOffset) + worldOffset;
  item->SetPosition({at, GetObject().Position().z});
  // Must precede the drag, because BeginDrag refuses a Pickable that is not active.
  item->SetActive(true);
  if (!item) return nullptr;

  if (dragAfterSpawn)
    if (Pickable* p = item->Get<Pickable>()) p->BeginDrag(finger);
  if (!self || !item) return item.get();
  if (selectOnSpawn)
    if (Selectable* s = item->Get<Selectable>()) {
      if (SelectorBase* by = selector.get())
        by->Select(*s, finger);
      else
        s->Select(finger);
    }
  if (!self || !item) return item.get();
  onSpawned.Invoke({item.get(), finger});
  return item.get();
}

}  // namespace eng
