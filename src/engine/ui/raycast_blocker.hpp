// A full-screen wall for the pointer, wherever it sits in the tree: while it is active, nothing drawn before
// it (the UI below and the world) gets a touch. It may also dim the screen in its colour.
#pragma once
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"

namespace eng {

class RaycastBlocker : public Component {
 public:
  Color color{0, 0, 0, 0};
};

}  // namespace eng
