// Fires its event once when its object comes within a distance of a target (a dragged bait near the fish's
// mouth). The watch starts afresh each time the object becomes active, and waits for the monster's
// end-of-level sequence to be over first.
#pragma once
#include "engine/assets/event.hpp"
#include "engine/scene/component.hpp"

class ObjectDragNearTarget : public eng::Component {
 public:
  eng::Handle<eng::Object> target;
  float distanceIsNear = 1;
  eng::Event callbackResult;

 protected:
  void OnEnable() override { StartRoutine(Watch()); }

 private:
  eng::Routine Watch();
};
