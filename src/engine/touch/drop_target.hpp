// A generous area (the collider on its object) that a dragged prop can be dropped on. What decides is where
// the finger is lifted, not the prop's outline: the game switches a held prop's collider off, and a drop
// should land where the player's finger points. The target hands over the dropped object; the game routes by
// its name.
#pragma once
#include "engine/assets/event.hpp"
#include "engine/scene/component.hpp"

namespace eng {

class DropTarget : public Component {
 public:
  Event onDropped;  // object: the dropped prop; finger: the finger that let go
};

}  // namespace eng
