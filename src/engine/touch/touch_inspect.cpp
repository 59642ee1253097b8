// Tells the developer tool where an object's colliders are on screen and whether a finger can act on the
// object there: take it on a press, or take a prop dropped on it.
#include "engine/inspect/inspect.hpp"
#include "engine/scene/world.hpp"
#include "engine/touch/collider.hpp"
#include "engine/touch/drop_target.hpp"
#include "engine/touch/touch_input.hpp"
#include "engine/touch/walk.hpp"

namespace eng {
namespace {

Rect ScreenRectOf(const TouchInput& touch, const std::vector<Collider*>& colliders) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const Collider* c : colliders) {
    const Rect b = c->WorldBounds();
    for (Vec2 corner :
         {Vec2{b.x, b.y}, Vec2{b.x + b.w, b.y}, Vec2{b.x, b.y + b.h}, Vec2{b.x + b.w, b.y + b.h}}) {
      const Vec2 p = touch.WorldToScreen(corner);
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void Locate(const Object& o, ObjectView& view) {
  const TouchInput* touch = o.GetWorld().Find<TouchInput>();
  if (!touch || !touch->GetCamera() || touch->Viewport().x <= 0 || touch->Viewport().y <= 0) return;
  std::vector<Collider*> colliders = touch_detail::ComponentsOf<Collider>(o);
  if (colliders.empty()) return;
  if (!view.screenRect) view.screenRect = ScreenRectOf(*touch, colliders);
  const auto at = touch->ScreenPointOf(o);
  if (!at) return;
  if (touch->DownTargetAt(*at) == &o) view.touchable = true;
  if (const DropTarget* t = touch->DropTargetAt(*at); t && &t->GetObject() == &o) view.touchable = true;
}

const bool registered = (Inspector::AddLocator(Locate), true);

}  // namespace
}  // namespace eng
