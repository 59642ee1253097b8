/*
 * Finds which colliders overlap this object's own, compares them with the contacts of the previous
 * refresh, and fires the exits before the enters. The contact list is replaced before the first
 * event, so a handler that calls InContactWith sees the new state. A collider should appear only
 * once in the list passed in, or its enter fires twice.
 */
#include "engine/touch/trigger_watcher.hpp"

#include <algorithm>

#include "engine/scene/object.hpp"
#include "engine/touch/collider.hpp"
#include "engine/touch/walk.hpp"

namespace eng {

bool TriggerWatcher::InContactWith(const Collider& other) const {
  return std::any_of(contacts_.begin(), contacts_.end(), [&](const auto& h) { return h.get() == &other; });
}

void TriggerWatcher::Refresh(const std::vector<Handle<Collider>>& all) {
  if (!IsActiveAndEnabled()) return;
  std::vector<Collider*> own;
  for (Collider* c : touch_detail::ComponentsOf<Collider>(GetObject()))
    if (c->Enabled() || watchWhileColliderDisabled) own.push_back(c);

  std::vector<Handle<Collider>> now;
  for (const auto& h : all) {
    const Collider* other = h.get();
    if (!other || !other->IsActiveAndEnabled() || &other->GetObject() == &GetObject()) continue;
    // One matching pair is enough; stopping there keeps a partner that overlaps several own
    // colliders from being listed twice.
    for (const Collider* mine : own)
      if ((mine->isTrigger || other->isTrigger) && mine->Overlaps(*other)) {
        now.push_back(h);
        break;
      }
  }

  // Work from copies: a handler may move things, switch this watcher off or destroy it.
  const auto before = contacts_;
  contacts_ = now;
  // Tells after each event whether the handler destroyed this watcher, before any member is read
  // again.
  Handle<TriggerWatcher> self(this);
  auto contains = [](const std::vector<Handle<Collider>>& list, const Collider* c) {
    return std::any_of(list.begin(), list.end(), [&](const auto& h) { return h.get() == c; });
  };
  for (const auto& h : before)
    if (Collider* c = h.get(); c && !contains(now, c)) {
      onExit.Invoke({&c->GetObject()});
      if (!self || !IsActiveAndEnabled()) return;
    }
  for (const auto& h : now)
    if (Collider* c = h.get(); c && !contains(before, c)) {
      onEnter.Invoke({&c->GetObject()});
      if (!self || !IsActiveAndEnabled()) return;
    }
}

}  // namespace eng
