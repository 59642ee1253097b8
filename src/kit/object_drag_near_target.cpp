/*
 * Polls the distance between its object and the target from a routine, and invokes the event once
 * when they are near enough.
 */
#include "kit/object_drag_near_target.hpp"

#include "engine/assets/type_registry.hpp"
#include "engine/scene/object.hpp"
#include "kit/content_fault.hpp"
#include "kit/game_links.hpp"

namespace {
const bool registered = eng::RegisterComponent<ObjectDragNearTarget>("ObjectDragNearTarget", [](auto& t) {
  t.Field("target", &ObjectDragNearTarget::target);
  t.Field("distanceIsNear", &ObjectDragNearTarget::distanceIsNear);
  t.Field("callbackResult", &ObjectDragNearTarget::callbackResult);
});
}  // namespace

eng::Routine ObjectDragNearTarget::Watch() {
  co_await eng::Wait(0.05);
  if (!GetObject().ActiveInHierarchy()) co_return;
  eng::World& world = GetWorld();
  co_await eng::WaitWhile([&world] { return kit::IsNextingLevel(world); });
  kit::Required(target, *this, "target");
  // The target is looked up afresh on each poll, so one that disappears leaves the routine
  // waiting. The limit itself counts as near: at distanceIsNear 1, a distance of exactly 1 fires.
  co_await eng::WaitUntil([this] {
    eng::Object* t = target.get();
    return t && (GetObject().Position() - t->Position()).Length() <= distanceIsNear;
  });
  callbackResult.Invoke();
}
