// Finds the property a clip curve names on an object: first among the object's Animatable components (the one
// named by the curve, or the only one that offers it), then among the object's own transform values
// ("position.x", "position.y", "rotation", "scale.x", "scale.y", "active").
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/animatable.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

namespace eng {

class Object;

struct FoundProperty {
  AnimatableProperty property;
  Handle<Component> owner;  // empty for the object's own values
};

// A reason instead of a property when there is none, or when two components offer it and none is named.
struct PropertyLookup {
  std::optional<FoundProperty> found;
  std::string problem;
};

PropertyLookup FindAnimatableProperty(Object& target, std::string_view component, std::string_view property);

}  // namespace eng
