/*
 * Identifies a skeleton by a dynamic cast, so classes derived from SkeletonAnimation count too.
 */
#include "core/level_skeletons.hpp"

#include "engine/skeleton/skeleton_animation.hpp"

bool IsSkeleton(const eng::RendererComponent& renderer) {
  return dynamic_cast<const eng::SkeletonAnimation*>(&renderer) != nullptr;
}
