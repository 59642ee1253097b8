#include "engine/anim/animator_system.hpp"

#include "engine/anim/animator.hpp"
#include "engine/scene/world.hpp"

namespace eng {

void AnimatorSystem::Register(Animator& animator) { animators_.emplace_back(&animator); }

void AnimatorSystem::Tick(World& world) {
  const float game = world.GetClock().DeltaTime();
  const float real = world.GetClock().UnscaledDeltaTime();
  // Animators enabled during the tick (by an event) wait for the next frame.
  const size_t n = animators_.size();
  for (size_t i = 0; i < n; ++i)
    if (Animator* a = animators_[i].get(); a && a->IsActiveAndEnabled()) a->Advance(game, real);
  std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
}

}  // namespace eng
