#include "engine/scene/component.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"

namespace eng {

World& Component::GetWorld() const { return object_->GetWorld(); }

bool Component::IsActiveAndEnabled() const {
  return enabled_ && Alive() && object_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!object_ || !object_->ActiveInHierarchy()) return;
  if (enabled)
    GetWorld().CallEnable(*this);
  else
    GetWorld().CallDisable(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // A routine cannot run on an inactive object; it would be stopped at once anyway.
  if (!object_ || !object_->ActiveInHierarchy()) return {};
  return GetWorld().Routines().Start(std::move(routine), LifeToken(), this);
}

void Component::StopAllRoutines() { GetWorld().Routines().StopAllOf(this); }

}  // namespace eng
