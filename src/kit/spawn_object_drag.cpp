/*
 * Registers a component without fields, so that templates can name it.
 */
#include "kit/spawn_object_drag.hpp"

#include "engine/assets/type_registry.hpp"

namespace {
const bool registered = eng::RegisterComponent<SpawnObjectDrag>("SpawnObjectDrag", [](auto&) {});
}  // namespace
