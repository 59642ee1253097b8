// Reports when the colliders on its object begin or stop overlapping another collider, where at least one of
// the two is a trigger ("the prop left the area of the box"). Contacts are measured once a frame at the input
// phase, after the frame's pointer events, so they see where drags have put things. Only enabled colliders on
// active objects meet; the touch root and the UI play no part. A partner switched off or deactivated ends its
// contact with onExit; a destroyed one ends it silently, having no object left to hand over. While the
// watcher itself is off its contacts are forgotten, and found afresh (with onEnter) when it comes back.
#pragma once
#include <vector>

#include "engine/assets/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

namespace eng {

class Collider;

class TriggerWatcher : public Component {
 public:
  Event onEnter, onExit;  // object: the other collider's object
  // Measure this object's colliders even while they are switched off: the game switches a held prop's
  // collider off, and still wants to know when the prop leaves an area.
  bool watchWhileColliderDisabled = false;

  bool InContactWith(const Collider& other) const;

 protected:
  void OnDisable() override { contacts_.clear(); }

 private:
  friend class TouchInput;
  void Refresh(const std::vector<Handle<Collider>>& all);
  std::vector<Handle<Collider>> contacts_;
};

}  // namespace eng
