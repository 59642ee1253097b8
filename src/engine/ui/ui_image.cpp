/*
 * Turns an image element's settings into a single draw command. Draw fits the rectangle, builds a
 * mesh for the chosen type in the element's own space, then moves its vertices to screen pixels. A
 * picture name the metrics do not know raises a ContentError that names the object, and
 * PreferredSize goes through the same lookup, so layout can raise it too.
 */
#include "engine/ui/ui_image.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/content_error.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/ui_metrics.hpp"

namespace eng {

Vec2 UiImage::PictureSizeOrThrow(const UiMetrics& metrics) const {
  if (auto size = metrics.PictureSize(picture)) return *size;
  throw ContentError(
      "", 0, picture,
      fmt::format("'{}' shows the picture '{}', which does not exist", GetObject().Path(), picture));
}

std::optional<Vec2> UiImage::PreferredSize(const UiMetrics& metrics) const {
  if (picture.empty()) return std::nullopt;
  return PictureSizeOrThrow(metrics) * unitsPerPixel;
}

void UiImage::Draw(UiDrawContext& ctx) const {
  // With no picture the rectangle's own size stands in, so fitting the aspect has no other shape
  // to impose.
  const Vec2 size = picture.empty() ? Vec2{ctx.rect.w, ctx.rect.h} : PictureSizeOrThrow(ctx.metrics);
  Rect rect = ctx.rect;
  if (preserveAspect && type != ImageType::Sliced) rect = FitAspect(rect, size);
  UiMesh mesh;
  switch (type) {
    case ImageType::Simple:
      mesh = RectangleMesh(rect);
      break;
    case ImageType::Sliced:
      mesh = SlicedMesh(rect, size, borders, unitsPerPixel, fillCentre);
      break;
    case ImageType::Filled:
      try {
        mesh = FilledMesh(rect, fillMethod, fillOrigin, fillAmount, clockwise);
      } catch (const std::invalid_argument& e) {
        throw ContentError("", 0, GetObject().Path(), fmt::format("'{}': {}", GetObject().Path(), e.what()));
      }
      break;
  }
  if (mesh.empty()) return;
  UiDrawContext at = ctx;
  // Add derives the command's box from this rectangle, so it has to be the fitted one for a whole
  // quad to cover what the mesh covers.
  at.rect = rect;
  UiDrawCommand& c = at.Add(picture.empty() ? UiDrawKind::Solid : UiDrawKind::Picture, GetObject(), color);
  c.picture = picture;
  c.wholePicture = type == ImageType::Simple || (type == ImageType::Filled && fillAmount >= 1);
  for (UiVertex& v : mesh) v.position = ctx.toScreen.Apply(v.position);
  c.triangles = std::move(mesh);
}

void UiImage::ListAnimatable(std::vector<AnimatableProperty>& out) {
  UiGraphic::ListAnimatable(out);
  // The setter clamps, so an animation curve that overshoots to 1.2 stores 1.
  out.push_back({"fillAmount", AnimatableKind::Float, [this] { return fillAmount; },
                 [this](float v) { fillAmount = std::clamp(v, 0.f, 1.f); }});
}

}  // namespace eng
