// A cut-out figure drawn in the screen-space interface instead of among the scene's objects (the monster on
// the home screen). It runs exactly like SkeletonAnimation; only the surface its pictures go to differs. On a
// canvas, one unit of the figure is 100 canvas units (the world's 100 pixels a unit at the reference width),
// measured from the object's pivot point, so a figure looks the same size on a screen as in the scene.
#pragma once
#include <vector>

#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/ui/ui_graphic.hpp"

namespace eng {

class SkeletonGraphic : public SkeletonAnimation, public UiDrawable {
 public:
  static constexpr float kCanvasUnitsPerUnit = 100;

  using SkeletonAnimation::SkeletonAnimation;
  DrawSurface Surface() const override { return DrawSurface::ScreenUi; }
  void DrawUi(UiDrawContext& ctx) const override;

 private:
  mutable std::vector<SkeletonDrawItem> uiScratch_;
};

}  // namespace eng
