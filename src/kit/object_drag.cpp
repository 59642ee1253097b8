/*
 * Remembers a prop's home (parent, local position, local rotation and sorting order) and brings
 * the prop back to it after a drag. StartDrag records the place and switches the collider off;
 * EndDrag and EndDragEvent return through Glide, which restores the rest on arrival, while
 * EndDragInstant restores everything in one call. All code-driven movement shares the one tween
 * move_, so each new movement kills the previous one first. While isDontMoveBack is set, the
 * returns do nothing, so collider and sorting also stay as the drag left them.
 */
#include "kit/object_drag.hpp"

#include <cmath>

#include "engine/anim/animator.hpp"
#include "engine/assets/content_error.hpp"
#include "engine/assets/loader.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/scene/world.hpp"
#include "kit/content_fault.hpp"
#include "kit/game_links.hpp"

namespace {
const bool registered = eng::RegisterComponent<ObjectDrag>("ObjectDrag", [](auto& t) {
  t.Field("speedMoveBack", &ObjectDrag::speedMoveBack);
  t.Field("delayMoveBack", &ObjectDrag::delayMoveBack);
  t.Field("isDontMoveBack", &ObjectDrag::isDontMoveBack);
  t.Operation("UpdateRefs", &ObjectDrag::UpdateRefs);
  t.Operation("StartDrag", &ObjectDrag::StartDrag);
  t.Operation("StartDragAndChangeParentLevelCurrent", &ObjectDrag::StartDragAndChangeParentLevelCurrent);
  t.Operation("EndDrag", &ObjectDrag::EndDrag);
  t.Operation("EndDragInstant", &ObjectDrag::EndDragInstant);
  t.Operation("SetActive", &ObjectDrag::SetActive);
  t.Operation("SetInActive", &ObjectDrag::SetInActive);
  t.Operation("DontMoveBack", &ObjectDrag::DontMoveBack);
  t.Operation("CanMoveBack", &ObjectDrag::CanMoveBack);
  t.Operation("SortLayer", &ObjectDrag::SortLayer);
  t.Operation("SortLayerDefault", &ObjectDrag::SortLayerDefault);
  t.Operation("PlayAnim", &ObjectDrag::PlayAnim);
  t.Operation("TurnStateAC", &ObjectDrag::TurnStateAC);
  t.Operation("TurnStateCollider", &ObjectDrag::TurnStateCollider);
});
}  // namespace

void ObjectDrag::Awake() {
  UpdateRefs();
  // A prop that is put back before it was ever dragged goes back to where it was placed, not to its parent's
  // origin.
  const eng::Vec3 p = GetObject().LocalPosition();
  // Only x and y are kept; a return sets the local z to 0.
  posStart = {p.x, p.y};
  angleStart = GetObject().LocalRotation();
}

void ObjectDrag::UpdateRefs() {
  eng::Object& o = GetObject();
  objectCharacter = o.GetInChildren<Character>(true);
  animator = o.GetInChildren<eng::Animator>(true);
  collider2D = o.Get<eng::Collider>();
  renderer = o.GetInChildren<eng::RendererComponent>(true);
  // Call this only while the prop is not held or gliding: during a drag it would save
  // kSortDragging as the order to return to.
  if (renderer) sortLayerSave = renderer->orderInLayer;
  parentStart = o.Parent();
}

void ObjectDrag::StartDrag() {
  // Picking the prop up again ends a glide that is still on its way.
  move_.Kill();
  eng::Object& o = GetObject();
  // The position and angle below are local to this parent, so the three values belong together and
  // must be recorded before the prop is moved to another parent.
  parentStart = o.Parent();
  posStart = o.LocalPosition().xy();
  angleStart = o.LocalRotation();
  kit::Required(collider2D, *this, "collider").SetEnabled(false);
  SortLayer(kSortDragging);
}

void ObjectDrag::StartDragAndChangeParentLevelCurrent() {
  // StartDrag has to come first, because it records the old parent that SetParent replaces below.
  StartDrag();
  eng::Object* level = kit::LevelCurrentRoot(GetWorld());
  if (!level) throw std::logic_error("'" + GetObject().Path() + "' was picked up while no level is current");
  GetObject().SetParent(level, eng::Object::Keep::WorldPosition);
}

void ObjectDrag::Glide(std::function<void()> onArrival) {
  move_.Kill();
  // posStart is local to parentStart, so the prop must be under that parent before the local tween
  // starts. Keeping the world position avoids a visible jump.
  GetObject().SetParent(parentStart.get(), eng::Object::Keep::WorldPosition);
  // The third argument is a speed, not a duration: 10 units at the default speed of 5 take 2
  // seconds, after the delay.
  move_ = GetWorld()
              .Get<eng::TweenSystem>()
              .MoveLocal(GetObject(), {posStart, 0}, speedMoveBack)
              .SpeedBased()
              .Ease(eng::Ease::Linear)
              .Delay(delayMoveBack)
              .OnComplete([self = eng::Handle<ObjectDrag>(this), onArrival = std::move(onArrival)] {
                // The prop may have been destroyed before the tween completes, which is why the
                // callback holds a handle.
                if (!self) return;
                self->GetObject().SetLocalRotation(self->angleStart);
                // This call is virtual: ObjectMoveToPath uses it to set its path going again. The
                // collider is still off at this point.
                self->MovedBackDrag();
                // The callback just run belongs to a level script and may have destroyed the prop,
                // so the handle is checked a second time.
                if (!self) return;
                if (self->collider2D) self->collider2D->SetEnabled(true);
                self->SortLayer(self->sortLayerSave);
                if (onArrival) onArrival();
              });
}

void ObjectDrag::EndDrag() {
  if (isDontMoveBack) return;
  // A missing collider is reported here at the release, since the arrival code merely skips a
  // collider that is gone.
  kit::Required(collider2D, *this, "collider");
  Glide(nullptr);
}

void ObjectDrag::EndDragEvent(std::function<void()> callback) {
  // When the prop is to stay where it is, the callback is dropped without being called.
  if (isDontMoveBack) return;
  kit::Required(collider2D, *this, "collider");
  Glide(std::move(callback));
}

void ObjectDrag::MovedBackDrag() {
  if (callbackMoveBacked) callbackMoveBacked();
}

void ObjectDrag::EndDragInstant() {
  if (isDontMoveBack) return;
  // A glide still on its way would otherwise carry the prop off again after it was put back.
  move_.Kill();
  eng::Object& o = GetObject();
  // The parent is restored before the local rotation and position below, which only have their
  // recorded meaning under it.
  o.SetParent(parentStart.get(), eng::Object::Keep::WorldPosition);
  kit::Required(collider2D, *this, "collider").SetEnabled(true);
  SortLayer(sortLayerSave);
  o.SetLocalRotation(angleStart);
  o.SetLocalPosition({posStart, 0});
}

void ObjectDrag::EndDragInstantWithPosStart(eng::Vec2 point) {
  // The point is local to parentStart, not a world position. It replaces posStart even when
  // isDontMoveBack keeps the prop from moving now.
  posStart = point;
  EndDragInstant();
}

void ObjectDrag::SetActive() { GetObject().SetActive(true); }
void ObjectDrag::SetInActive() { GetObject().SetActive(false); }
void ObjectDrag::DontMoveBack() { isDontMoveBack = true; }
void ObjectDrag::CanMoveBack() { isDontMoveBack = false; }

void ObjectDrag::SortLayer(int layer) {
  if (renderer) renderer->orderInLayer = layer;
}

void ObjectDrag::SortLayerDefault() {
  if (renderer) renderer->orderInLayer = sortLayerSave;
}

void ObjectDrag::PlayAnim(const std::string&) {}

void ObjectDrag::TurnStateAC(bool turnOn) {
  if (animator) animator->SetEnabled(turnOn);
}

void ObjectDrag::TurnStateCollider(bool turnOn) {
  if (collider2D) collider2D->SetEnabled(turnOn);
}

void ObjectDrag::MoveToTargetWorld(eng::Vec2 pointTarget, float speed,
                                   std::function<void()> callbackFinnish) {
  eng::Object& o = GetObject();
  // The local position the prop is sent from becomes the one a later return aims at.
  posStart = o.LocalPosition().xy();
  const eng::Vec2 from = o.Position().xy();
  const eng::Vec2 d = pointTarget - from;
  // atan2 gives radians and the division turns them into degrees. From (0,0) to (-1,1) the angle
  // is 135, and since the target lies to the left, the scale below becomes (1,-1,1).
  o.SetRotation(std::atan2(d.y, d.x) / eng::kDegToRad);
  // Turned more than a quarter round, the picture would hang upside down: mirror it on its own y axis.
  o.SetLocalScale(pointTarget.x < from.x ? eng::Vec3{1, -1, 1} : eng::Vec3{1, 1, 1});
  move_.Kill();
  // Unlike Glide, this tween runs in world space and leaves parent, collider and sorting alone.
  // Its arrival calls only the given callback, not MovedBackDrag.
  move_ = GetWorld()
              .Get<eng::TweenSystem>()
              .Move(o, {pointTarget, 0}, speed)
              .SpeedBased()
              .Ease(eng::Ease::Linear)
              .OnComplete([callbackFinnish = std::move(callbackFinnish)] {
                if (callbackFinnish) callbackFinnish();
              });
}
