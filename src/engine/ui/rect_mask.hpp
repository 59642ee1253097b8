// Clips the object's children to its rectangle, for drawing and for the pointer alike: a scroll view's
// viewport, a bar's frame. The clip is the rectangle's bounding box on screen.
#pragma once
#include "engine/scene/component.hpp"

namespace eng {

class RectMask : public Component {};

}  // namespace eng
