/*
 * Keeps the list of enabled figures, advances them each tick and gathers their draw items. The
 * list holds handles, so a destroyed figure reads empty and is skipped until it is erased.
 */
#include "engine/skeleton/skeleton_system.hpp"

#include <algorithm>

#include "engine/scene/world.hpp"
#include "engine/skeleton/skeleton_animation.hpp"

namespace eng {

SkeletonSystem& SkeletonSystem::Of(World& world) {
  if (SkeletonSystem* s = world.Find<SkeletonSystem>()) return *s;
  return world.Install<SkeletonSystem>();
}

void SkeletonSystem::Register(SkeletonAnimation& figure) { figures_.emplace_back(&figure); }

void SkeletonSystem::Unregister(SkeletonAnimation& figure) {
  // Clears out handles of destroyed figures along with the given one.
  std::erase_if(figures_, [&](const Handle<SkeletonAnimation>& h) { return !h || h.get() == &figure; });
}

void SkeletonSystem::Tick(World& world) {
  const float game = world.GetClock().DeltaTime();
  const float real = world.GetClock().UnscaledDeltaTime();
  // A copy: callbacks may create, enable or destroy figures; those registered now start next frame.
  const std::vector<Handle<SkeletonAnimation>> figures = figures_;
  // Each handle is checked just before its turn, because an earlier figure's callback may have
  // destroyed or disabled this one since the copy was made.
  for (const Handle<SkeletonAnimation>& h : figures)
    if (SkeletonAnimation* f = h.get(); f && f->IsActiveAndEnabled())
      f->Advance(f->timeMode == TimeMode::Game ? game : real);
  std::erase_if(figures_, [](const Handle<SkeletonAnimation>& h) { return !h; });
}

void SkeletonSystem::CollectDrawItems(DrawSurface surface, std::vector<SkeletonDrawItem>& out) const {
  for (const Handle<SkeletonAnimation>& h : figures_)
    if (const SkeletonAnimation* f = h.get(); f && f->IsActiveAndEnabled() && f->Surface() == surface)
      f->AppendDrawItems(out);
}

}  // namespace eng
