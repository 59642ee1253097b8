/*
 * Resolves the component and property names of a curve to a getter and setter on a live object.
 * Components are searched first and the object's own values serve as a fallback, so a component
 * can take over a name such as "rotation". The result holds either a property or the text of a
 * problem, and nothing is thrown here for a name that is not found.
 */
#include "engine/anim/property_lookup.hpp"

#include <fmt/format.h>

#include <vector>

#include "engine/scene/object.hpp"

namespace eng {

namespace {

// The getters and setters keep a reference to `o`, so they must not be called after the object is
// gone.
std::optional<AnimatableProperty> ObjectProperty(Object& o, std::string_view name) {
  using K = AnimatableKind;
  auto vec = [&o](float Vec3::*axis, bool scale) -> AnimatableProperty {
    return {"", K::Float, [&o, axis, scale] { return (scale ? o.LocalScale() : o.LocalPosition()).*axis; },
            [&o, axis, scale](float v) {
              // Reads the vector afresh and changes one axis, so curves on x and y of the same
              // object do not overwrite each other.
              Vec3 p = scale ? o.LocalScale() : o.LocalPosition();
              p.*axis = v;
              scale ? o.SetLocalScale(p) : o.SetLocalPosition(p);
            }};
  };
  std::optional<AnimatableProperty> p;
  if (name == "position.x") p = vec(&Vec3::x, false);
  if (name == "position.y") p = vec(&Vec3::y, false);
  if (name == "scale.x") p = vec(&Vec3::x, true);
  if (name == "scale.y") p = vec(&Vec3::y, true);
  if (name == "rotation")
    p = AnimatableProperty{"", K::Float, [&o] { return o.LocalRotation(); },
                           [&o](float v) { o.SetLocalRotation(v); }};
  if (name == "active")
    p = AnimatableProperty{"", K::Bool, [&o] { return o.ActiveSelf() ? 1.f : 0.f; },
                           [&o](float v) { o.SetActive(v != 0); }};
  // The entries above leave the name empty; it is filled in once for whichever matched.
  if (p) p->name = std::string(name);
  return p;
}

}  // namespace

PropertyLookup FindAnimatableProperty(Object& target, std::string_view component, std::string_view property) {
  PropertyLookup result;
  std::vector<AnimatableProperty> offered;
  std::string offeredBy;
  for (const auto& c : target.Components()) {
    auto* a = dynamic_cast<Animatable*>(c.get());
    if (!a || !c->Alive()) continue;
    if (!component.empty() && a->AnimatableName() != component) continue;
    // The vector is reused for each component, so entries of the previous one must not be matched
    // again.
    offered.clear();
    a->ListAnimatable(offered);
    for (auto& p : offered) {
      if (p.name != property) continue;
      // A second component offers the same name. The first find is dropped too, so the outcome
      // does not depend on component order.
      if (result.found) {
        result.found.reset();
        result.problem = fmt::format("both {} and {} on '{}' offer '{}'; name one with `component:`",
                                     offeredBy, a->AnimatableName(), target.Path(), property);
        return result;
      }
      result.found = FoundProperty{std::move(p), Handle<Component>(c.get())};
      offeredBy = std::string(a->AnimatableName());
      break;
    }
  }
  if (result.found) return result;
  // A curve that names a component does not fall back: `component: CanvasGroup` with `property:
  // active` is a problem, not the object's own active flag.
  if (component.empty())
    if (auto p = ObjectProperty(target, property)) {
      result.found = FoundProperty{std::move(*p), {}};
      return result;
    }
  result.problem = component.empty()
                       ? fmt::format("'{}' has no animatable property '{}'", target.Path(), property)
                       : fmt::format("'{}' has no {} with an animatable property '{}'", target.Path(),
                                     component, property);
  return result;
}

}  // namespace eng
