// A cut-out figure drawn in the screen-space interface instead of among the scene's objects (the monster on
// the home screen). It runs exactly like SkeletonAnimation; only the surface its pictures go to differs.
#pragma once
#include "engine/skeleton/skeleton_animation.hpp"

namespace eng {

class SkeletonGraphic : public SkeletonAnimation {
 public:
  using SkeletonAnimation::SkeletonAnimation;
  DrawSurface Surface() const override { return DrawSurface::ScreenUi; }
};

}  // namespace eng
