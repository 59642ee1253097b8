/*
 * Drains queued pointer events once a tick and turns them into finger state and calls to the
 * handlers that own each finger. Down chooses the owners through HitsAt or, failing that, among
 * the free-finger handlers; Move and End then go to those owners. Trigger watchers are refreshed
 * last, so they see where this tick's drags left things. Handlers may destroy objects or change
 * the owner lists during a call, so these loops use separate lists of handles and skip the empty
 * ones.
 */
#include "engine/touch/touch_input.hpp"

#include <algorithm>

#include "engine/scene/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/touch/collider.hpp"
#include "engine/touch/drop_target.hpp"
#include "engine/touch/touch_error.hpp"
#include "engine/touch/trigger_watcher.hpp"
#include "engine/touch/walk.hpp"

namespace eng {

using touch_detail::ComponentsOf;

TouchInput& FingerHandler::Touch() const { return GetWorld().Get<TouchInput>(); }

void TouchInput::Tick(World&) {
  CancelWorldFingersIfUnreachable();
  for (size_t i = 0; i < fingers_.size(); ++i) {
    // Copied because a handler may call Hand, which can grow the owner list during the loop.
    const Finger f = fingers_[i].finger;
    const auto owners = fingers_[i].owners;
    for (auto& h : owners)
      if (FingerHandler* o = h.get()) o->OnFingerTick(f);
  }
  // Handlers may feed more events; they are handled in this same tick, after the ones before them.
  while (!queue_.empty()) {
    const PointerEvent e = queue_.front();
    // Removed before it is handled, so an event whose handler throws is not repeated on the next
    // tick.
    queue_.pop_front();
    // Checked before each event, since handlers of the previous one may have switched the touch
    // root off.
    CancelWorldFingersIfUnreachable();
    switch (e.kind) {
      case Kind::Down:
        Down(e.id, e.px);
        break;
      case Kind::Move:
        Move(e.id, e.px);
        break;
      case Kind::Up:
        End(e.id, FingerEnd::Lifted, e.px);
        break;
      case Kind::Cancel:
        End(e.id, FingerEnd::Cancelled, std::nullopt);
        break;
      case Kind::CancelAll: {
        std::vector<int> ids;
        // Ids are collected first because End erases from fingers_.
        for (auto& s : fingers_) ids.push_back(s.finger.id);
        for (int id : ids) End(id, FingerEnd::Cancelled, std::nullopt);
        break;
      }
    }
  }
  UpdateTriggers();
}

TouchInput::FingerState* TouchInput::State(int id) {
  for (auto& s : fingers_)
    if (s.finger.id == id) return &s;
  return nullptr;
}

// Also returns null for a tracked finger that does not reach the world. The pointer leads into
// fingers_, so it must not be kept once that list can change.
const Finger* TouchInput::FindFinger(int id) const {
  for (auto& s : fingers_)
    if (s.finger.id == id && s.reachesWorld) return &s.finger;
  return nullptr;
}

bool TouchInput::Hand(int finger, FingerHandler& handler) {
  FingerState* s = State(finger);
  if (!s || !s->reachesWorld) return false;
  // Listing a handler once keeps it from hearing each move and end twice.
  for (auto& h : s->owners)
    if (h.get() == &handler) return true;
  s->owners.emplace_back(&handler);
  return true;
}

void TouchInput::Down(int id, Vec2 px) {
  if (State(id)) End(id, FingerEnd::Cancelled, std::nullopt);  // a down we never saw end
  // The extra finger is not stored, so its later moves and end find no state and do nothing.
  if (mode_ == TouchMode::SingleTouch && !fingers_.empty()) return;

  FingerState state;
  state.finger.id = id;
  state.finger.startPx = state.finger.px = state.finger.previousPx = px;
  // Decided once, at the down: a finger that starts on the UI stays out of the world even after
  // sliding off it. It is still stored, so it blocks others in single-touch mode and its end
  // reaches the end listeners.
  state.reachesWorld = WorldReachable() && !UiWantsPointer(px);
  const bool reaches = state.reachesWorld;
  fingers_.push_back(std::move(state));
  if (!reaches) return;

  // Offer the finger to the topmost object that would take it; objects whose handlers all decline let it
  // through to what lies below. Fingers only come and go through the queue, so this one stays put meanwhile.
  Finger& finger = fingers_.back().finger;
  std::vector<Handle<FingerHandler>> taken;
  for (const auto& hit : HitsAt(px)) {
    // Willing handlers are gathered before the first is called, because OnFingerDown may add or
    // destroy components. Each of them is offered the finger, so several on one object can share
    // it.
    std::vector<Handle<FingerHandler>> handlers;
    if (const Collider* c = hit.get())
      for (FingerHandler* h : ComponentsOf<FingerHandler>(c->GetObject()))
        if (h->WouldTakeDown()) handlers.emplace_back(h);
    if (handlers.empty()) continue;
    // Set before the offer so that the Finger the handlers receive already names its collider.
    finger.downOn = hit;
    for (auto& h : handlers)
      if (FingerHandler* handler = h.get(); handler && handler->OnFingerDown(Finger(finger)))
        taken.push_back(h);
    if (!taken.empty()) break;
    finger.downOn.reset();
  }
  if (taken.empty())
    for (auto& h : touch_detail::ActiveComponents<FingerHandler>(world_))
      if (FingerHandler* handler = h.get(); handler && handler->OnFreeFingerDown(Finger(finger)))
        taken.push_back(h);
  // A handler may have handed itself the finger during the offer, as Selectable::Select does; Hand
  // then leaves the list as it is.
  for (auto& h : taken)
    if (FingerHandler* handler = h.get()) Hand(id, *handler);
}

void TouchInput::Move(int id, Vec2 px) {
  FingerState* s = State(id);
  // A repeated position is dropped, so previousPx keeps the last real step.
  if (!s || s->finger.px == px) return;
  s->finger.previousPx = s->finger.px;
  s->finger.px = px;
  s->finger.maxDistancePx = std::max(s->finger.maxDistancePx, (px - s->finger.startPx).Length());
  if (!s->reachesWorld) return;
  const Finger f = s->finger;
  const auto owners = s->owners;
  for (auto& h : owners)
    if (FingerHandler* o = h.get()) o->OnFingerMove(f);
}

void TouchInput::End(int id, FingerEnd how, std::optional<Vec2> px) {
  FingerState* s = State(id);
  if (!s) return;
  // The last stretch counts towards the distance although no move is sent. Down at {100, 100} and
  // lifted at {130, 140} gives 50, which can rule out a tap.
  if (px && *px != s->finger.px) {
    s->finger.previousPx = s->finger.px;
    s->finger.px = *px;
    s->finger.maxDistancePx = std::max(s->finger.maxDistancePx, (*px - s->finger.startPx).Length());
  }
  // The finger is gone before its handlers hear of it, so that they may put a new one down.
  FingerState ended = std::move(*s);
  std::erase_if(fingers_, [id](const FingerState& f) { return f.finger.id == id; });
  if (ended.reachesWorld)
    for (auto& h : ended.owners)
      if (FingerHandler* o = h.get()) o->OnFingerEnd(ended.finger, how);
  // Runs over a copy so that a listener may add or remove listeners. Unlike owners, listeners also
  // hear of fingers that did not reach the world.
  for (const auto& [key, fn] : std::vector(endListeners_)) fn(ended.finger, how);
}

int TouchInput::AddFingerEndListener(FingerEndListener fn) {
  endListeners_.emplace_back(++lastListenerKey_, std::move(fn));
  return lastListenerKey_;
}

void TouchInput::RemoveFingerEndListener(int key) {
  std::erase_if(endListeners_, [key](const auto& e) { return e.first == key; });
}

void TouchInput::CancelWorldFingersIfUnreachable() {
  if (WorldReachable()) return;
  std::vector<int> ids;
  for (auto& s : fingers_)
    if (s.reachesWorld) ids.push_back(s.finger.id);
  for (int id : ids) End(id, FingerEnd::Cancelled, std::nullopt);
}

bool TouchInput::WorldReachable() const {
  // Without a root the world is reachable; a root that was set and is now gone makes it
  // unreachable. rootSet_ tells the two apart.
  if (!rootSet_) return true;
  const Object* root = root_.get();
  return root && root->ActiveInHierarchy();
}

bool TouchInput::Reachable(const Collider& c) const { return c.IsActiveAndEnabled() && WorldReachable(); }

Vec2 TouchInput::ScreenToWorld(Vec2 px) const {
  const Camera* cam = camera_.get();
  if (!cam) throw TouchError("touch input: no camera to turn screen points into world points");
  if (viewport_.x <= 0 || viewport_.y <= 0) throw TouchError("touch input: the viewport size is not set");
  return cam->ScreenToWorld(px, viewport_);
}

Vec2 TouchInput::WorldToScreen(Vec2 world) const {
  const Camera* cam = camera_.get();
  if (!cam) throw TouchError("touch input: no camera to turn world points into screen points");
  if (viewport_.x <= 0 || viewport_.y <= 0) throw TouchError("touch input: the viewport size is not set");
  return cam->WorldToScreen(world, viewport_);
}

float TouchInput::PickKey(const Collider& c) const {
  // Larger keys lie on top. By default z -1 gives key 1 and beats z 2 with key -2.
  return pickKey_ ? pickKey_(c) : -c.GetObject().Position().z;
}

std::vector<Handle<Collider>> TouchInput::HitsAt(Vec2 px) const {
  // Leaves before ScreenToWorld, which throws when there is no camera.
  if (!WorldReachable() || UiWantsPointer(px)) return {};
  const Vec2 p = ScreenToWorld(px);
  struct Entry {
    Collider* c;
    float key;
    size_t order;
  };
  std::vector<Entry> found;
  size_t order = 0;
  touch_detail::ForEachActiveObject(world_, [&](Object& o) {
    for (Collider* c : ComponentsOf<Collider>(o))
      if (c->Enabled() && c->OverlapPoint(p)) found.push_back({c, PickKey(*c), order++});
  });
  std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
    // Equal keys go to the collider found later in the walk.
    return a.key != b.key ? a.key > b.key : a.order > b.order;
  });
  std::vector<Handle<Collider>> out;
  out.reserve(found.size());
  for (auto& e : found) out.emplace_back(e.c);
  return out;
}

// Searches from the top as Down does but asks only WouldTakeDown, so no handler takes a finger.
Object* TouchInput::DownTargetAt(Vec2 px) const {
  for (const auto& hit : HitsAt(px))
    for (FingerHandler* h : ComponentsOf<FingerHandler>(hit->GetObject()))
      if (h->WouldTakeDown()) return &hit->GetObject();
  return nullptr;
}

DropTarget* TouchInput::DropTargetAt(Vec2 px, const Object* dragged) const {
  for (const auto& hit : HitsAt(px)) {
    Object& o = hit->GetObject();
    // The dragged prop often lies under the finger, so it and its children are passed over.
    if (dragged && touch_detail::IsInSubtree(o, *dragged)) continue;
    for (DropTarget* t : ComponentsOf<DropTarget>(o))
      if (t->IsActiveAndEnabled()) return t;
  }
  return nullptr;
}

std::optional<Vec2> TouchInput::ScreenPointOf(const Object& object) const {
  const auto colliders = ComponentsOf<Collider>(object);
  if (colliders.empty()) return std::nullopt;
  // Used when no collider is enabled, so a switched-off object still has a screen point.
  const Collider* pick = colliders.front();
  for (const Collider* c : colliders)
    if (c->Enabled()) {
      pick = c;
      break;
    }
  return WorldToScreen(pick->WorldCentre());
}

void TouchInput::UpdateTriggers() {
  const auto watchers = touch_detail::ActiveComponents<TriggerWatcher>(world_);
  if (watchers.empty()) return;
  // Gathered once and shared by the watchers, and not at all when there are none.
  const auto all = touch_detail::ActiveComponents<Collider>(world_);
  for (auto& w : watchers)
    if (TriggerWatcher* t = w.get()) t->Refresh(all);
}

}  // namespace eng
