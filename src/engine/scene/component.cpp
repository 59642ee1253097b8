/*
 * Links a component to its world: enabling changes call its handlers, and routines and timed calls
 * run on the world's runner under the component's life token. Timed calls are routines whose
 * handles are kept by name, so cancelling means stopping them.
 */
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

namespace {
Routine Repeat(std::function<void()> call, float delay, float period) {
  co_await Wait(delay);
  for (;;) {
    call();
    if (period <= 0) co_return;
    // Counts from the frame of the call, so lateness adds up: with 0.2 second frames, a period of
    // 0.5 after a call at 1.0 gives calls at 1.6 and 2.2.
    co_await Wait(period);
  }
}
}  // namespace

void Component::InvokeRepeating(const std::string& name, std::function<void()> call, float delay, float period) {
  std::erase_if(invokes_, [](const auto& e) { return !e.second.Running(); });
  invokes_.emplace_back(name, StartRoutine(Repeat(std::move(call), delay, period)));
}

void Component::CancelInvoke(const std::string& name) {
  for (auto& [n, handle] : invokes_)
    if (n == name) handle.Stop();
  // A call that cancels its own name is still running, but a requested stop already reads as not
  // running, so its entry goes too.
  std::erase_if(invokes_, [](const auto& e) { return !e.second.Running(); });
}

void Component::CancelInvoke() {
  for (auto& [n, handle] : invokes_) handle.Stop();
  invokes_.clear();
}

bool Component::IsInvoking(const std::string& name) const {
  for (const auto& [n, handle] : invokes_)
    if (n == name && handle.Running()) return true;
  return false;
}

}  // namespace eng
