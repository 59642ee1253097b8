/*
 * Places a dropped object on a fixed point and, if it has an ObjectDrag, cancels its return home.
 * Both entry points store the object in objectDrop and leave the work to HandleDrop.
 */
#include "kit/object_drop_handle.hpp"

#include "engine/assets/type_registry.hpp"
#include "engine/scene/object.hpp"
#include "kit/content_fault.hpp"
#include "kit/object_drag.hpp"

namespace {
const bool registered = eng::RegisterComponent<ObjectDropHandle>("ObjectDropHandle", [](auto& t) {
  t.Field("pointDrop", &ObjectDropHandle::pointDrop);
  t.Field("hasSetParent", &ObjectDropHandle::hasSetParent);
  t.Field("isSetDefaultLayer", &ObjectDropHandle::isSetDefaultLayer);
  t.Operation("Drop", &ObjectDropHandle::Drop);
  t.Operation("DropWithTouch", &ObjectDropHandle::DropWithTouch);
});
}  // namespace

void ObjectDropHandle::Drop(eng::Object& dropped) {
  objectDrop = dropped;
  HandleDrop();
}

void ObjectDropHandle::DropWithTouch(eng::Object& dropped, int) {
  objectDrop = dropped;
  HandleDrop();
}

void ObjectDropHandle::HandleDrop() {
  eng::Object* dropped = objectDrop.get();
  if (!dropped) return;
  eng::Object& point = kit::Required(pointDrop, *this, "pointDrop");
  objectDrag = dropped->Get<ObjectDrag>();
  // With this flag set, an EndDrag that follows the drop returns early instead of gliding the prop
  // away.
  if (objectDrag) objectDrag->DontMoveBack();
  dropped->SetPosition(point.Position());
  if (hasSetParent) dropped->SetParent(&point, eng::Object::Keep::WorldPosition);
  // The angle is relative to the parent, so this comes after SetParent: on a point turned by 30
  // degrees, an attached prop ends up turned by 30 as well.
  dropped->SetLocalRotation(0);
  // The cancelled return would have restored the sorting order, so it is done here.
  if (isSetDefaultLayer && objectDrag) objectDrag->SortLayerDefault();
}
