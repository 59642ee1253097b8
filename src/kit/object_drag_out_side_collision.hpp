// Fires its event once in its life when its object leaves the trigger area of the object with a given name (a
// prop pulled out of a box). The contacts come from a trigger watcher on the same object, which measures even
// while a held prop's collider is off; one is added when the template has none.
#pragma once
#include <string>

#include "engine/assets/event.hpp"
#include "engine/scene/component.hpp"

class ObjectDragOutSideCollision : public eng::Component {
 public:
  std::string nameColliderExit;  // the exact name of the area's object
  eng::Event callbackExit;
  bool isDone = false;

  // A contact of this object's colliders with `other`'s has ended.
  void OnTriggerExit(const eng::Object& other);

 protected:
  void Awake() override;
};
