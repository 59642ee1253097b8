#include "engine/skeleton/skeleton_graphic.hpp"

#include "engine/ui/ui_metrics.hpp"

namespace eng {

void SkeletonGraphic::DrawUi(UiDrawContext& ctx) const {
  uiScratch_.clear();
  AppendDrawItems(Affine::TRS({}, 0, {kCanvasUnitsPerUnit, kCanvasUnitsPerUnit}), uiScratch_);
  for (const SkeletonDrawItem& item : uiScratch_) {
    const std::optional<Vec2> size = ctx.metrics.PictureSize(item.image);
    if (!size) continue;  // not measured yet: shows from a later frame on
    // The unit square onto the picture (y down, as the picture is), then through the pose to the screen.
    const Affine unitToScreen = ctx.toScreen * item.transform * Affine{size->x, 0, 0, size->y, 0, 0};
    UiDrawCommand& c = ctx.Add(UiDrawKind::Picture, GetObject(), item.tint);
    c.picture = std::string(item.image);
    c.box = unitToScreen;
    c.wholePicture = true;
    const Vec2 p00 = unitToScreen.Apply({0, 0}), p10 = unitToScreen.Apply({1, 0});
    const Vec2 p01 = unitToScreen.Apply({0, 1}), p11 = unitToScreen.Apply({1, 1});
    c.triangles = {{p00, {0, 0}}, {p10, {1, 0}}, {p11, {1, 1}}, {p00, {0, 0}}, {p11, {1, 1}}, {p01, {0, 1}}};
  }
}

}  // namespace eng
