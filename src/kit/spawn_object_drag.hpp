// A marker that templates put on objects spawned for dragging; it has no fields and does nothing.
#pragma once
#include "engine/scene/component.hpp"

class SpawnObjectDrag : public eng::Component {};
