// The touch components as content knows them: their fields and events by name, for scene and level files.
#include "engine/assets/type_registry.hpp"
#include "engine/scene/camera.hpp"
#include "engine/touch/camera_drag.hpp"
#include "engine/touch/collider.hpp"
#include "engine/touch/drop_target.hpp"
#include "engine/touch/pickable.hpp"
#include "engine/touch/selectable.hpp"
#include "engine/touch/spawn_with_finger.hpp"
#include "engine/touch/tap_target.hpp"
#include "engine/touch/touch_plane.hpp"
#include "engine/touch/trigger_watcher.hpp"

namespace eng {
namespace {

// The fields that the three collider shapes share, registered under the same names for each. `B`
// is the builder type that RegisterComponent passes to the lambda, so the call needs the
// `template` keyword: without it the `<` after Field would be read as less-than.
template <class T, class B>
void ColliderFields(B& t) {
  // The value type is spelled out because a pointer to an inherited member has the type of the
  // base class that declares it, not of T, which can defeat deduction. Fields declared in the
  // registered class itself, such as BoxCollider's `size`, can go without it.
  t.template Field<Vec2>("offset", &T::offset);
  t.template Field<bool>("isTrigger", &T::isTrigger);
}

template <class T, class B>
void SelectableFields(B& t) {
  t.template Field<Event>("onSelected", &T::onSelected);
  t.template Field<Event>("onDeselected", &T::onDeselected);
  // Bound through Selectable whatever T is, so both registrations run the same operation.
  t.Operation("Deselect", &Selectable::Deselect);
}

// The lambda is called on the spot to initialise this constant, so the registrations run during
// static initialisation. Their order against static initialisers in other source files is not
// fixed, so those should not count on these types. The quoted names are what content refers to: a
// C++ member can be renamed freely, but changing a string breaks files that use it.
const bool registered = [] {
  RegisterComponent<BoxCollider>("BoxCollider", [](auto& t) {
    ColliderFields<BoxCollider>(t);
    t.Field("size", &BoxCollider::size);
  });
  RegisterComponent<CircleCollider>("CircleCollider", [](auto& t) {
    ColliderFields<CircleCollider>(t);
    t.Field("radius", &CircleCollider::radius);
  });
  RegisterComponent<PolygonCollider>("PolygonCollider", [](auto& t) {
    ColliderFields<PolygonCollider>(t);
    t.Field("points", &PolygonCollider::points);
  });
  RegisterComponent<Pickable>("Pickable", [](auto& t) {
    t.Field("followFinger", &Pickable::followFinger);
    t.Field("dragOnlyWhilePickable", &Pickable::dragOnlyWhilePickable);
    t.Field("onPicked", &Pickable::onPicked);
    t.Field("onDragBegin", &Pickable::onDragBegin);
    t.Field("onDragging", &Pickable::onDragging);
    t.Field("onDragEnd", &Pickable::onDragEnd);
    t.Field("onReleased", &Pickable::onReleased);
    t.Field("onDroppedOn", &Pickable::onDroppedOn);
  });
  RegisterComponent<DropTarget>("DropTarget", [](auto& t) { t.Field("onDropped", &DropTarget::onDropped); });
  RegisterComponent<TapTarget>("TapTarget", [](auto& t) { t.Field("onTap", &TapTarget::onTap); });
  RegisterComponent<Selectable>("Selectable", [](auto& t) { SelectableFields<Selectable>(t); });
  RegisterComponent<FingerSelectable>("FingerSelectable",
                                      [](auto& t) { SelectableFields<FingerSelectable>(t); });
  RegisterComponent<Selector>("Selector", [](auto& t) {
    t.template Field<Handle<Object>>("scope", &Selector::scope);
    t.Field("deselectOnFreeFinger", &Selector::deselectOnFreeFinger);
  });
  // Offers `scope` alone; `deselectOnFreeFinger` can be set by name on a Selector but not here.
  RegisterComponent<FingerSelector>(
      "FingerSelector", [](auto& t) { t.template Field<Handle<Object>>("scope", &FingerSelector::scope); });
  RegisterComponent<SpawnWithFinger>("SpawnWithFinger", [](auto& t) {
    t.Field("pixelOffset", &SpawnWithFinger::pixelOffset);
    t.Field("worldOffset", &SpawnWithFinger::worldOffset);
    t.Field("dragAfterSpawn", &SpawnWithFinger::dragAfterSpawn);
    t.Field("selectOnSpawn", &SpawnWithFinger::selectOnSpawn);
    t.Field("selector", &SpawnWithFinger::selector);
    t.Field("onSpawned", &SpawnWithFinger::onSpawned);
  });
  // The bounds are offsets from the object's own position: with the object at x = 10, a `minX` of
  // -2 and a `maxX` of 3 allow 8 to 13. A minimum above its maximum is not caught here but throws
  // at the first Clamp.
  RegisterComponent<TouchPlane>("TouchPlane", [](auto& t) {
    t.Field("minX", &TouchPlane::minX);
    t.Field("maxX", &TouchPlane::maxX);
    t.Field("minY", &TouchPlane::minY);
    t.Field("maxY", &TouchPlane::maxY);
  });
  RegisterComponent<CameraDrag>("CameraDrag", [](auto& t) {
    t.Field("camera", &CameraDrag::camera);
    t.Field("plane", &CameraDrag::plane);
    t.Field("horizontal", &CameraDrag::horizontal);
    t.Field("vertical", &CameraDrag::vertical);
  });
  // The result of this last registration becomes the value of `registered`, so further types go
  // above it.
  return RegisterComponent<TriggerWatcher>("TriggerWatcher", [](auto& t) {
    // Applies to the watcher's own colliders only; the other collider must still be enabled to
    // count.
    t.Field("watchWhileColliderDisabled", &TriggerWatcher::watchWhileColliderDisabled);
    t.Field("onEnter", &TriggerWatcher::onEnter);
    t.Field("onExit", &TriggerWatcher::onExit);
  });
}();

}  // namespace
}  // namespace eng
