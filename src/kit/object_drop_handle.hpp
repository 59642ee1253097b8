// A drop point: a prop dropped here snaps onto a fixed point, upright, and stays there (its later release
// does not send it home). Its collider stays off, so it cannot be picked up again until a level script allows
// it.
#pragma once
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

namespace eng {
class Object;
}
class ObjectDrag;

class ObjectDropHandle : public eng::Component {
 public:
  eng::Handle<eng::Object> objectDrop;  // the object last dropped here
  eng::Handle<eng::Object> pointDrop;
  bool hasSetParent = false;  // the dropped object rides along with the point afterwards
  bool isSetDefaultLayer = true;
  eng::Handle<ObjectDrag> objectDrag;

  // For a drop target's event.
  void Drop(eng::Object& dropped);
  // For the touch package's drop event, which also hands over the finger.
  void DropWithTouch(eng::Object& dropped, int finger);
  void HandleDrop();
};
