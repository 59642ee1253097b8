#include "engine/ui/ui_graphic.hpp"

#include <cmath>

namespace eng {

float UiDrawContext::PixelScale() const {
  return std::sqrt(std::abs(toScreen.a * toScreen.d - toScreen.b * toScreen.c));
}

UiDrawCommand& UiDrawContext::Add(UiDrawKind kind, const Object& source, Color tint) {
  UiDrawCommand& c = out.emplace_back();
  c.kind = kind;
  c.canvasOrder = canvasOrder;
  c.source = &source;
  tint.a *= alpha;
  c.tint = tint;
  c.clip = clip;
  c.pixelScale = PixelScale();
  // The unit square, y down, onto the rectangle, y up.
  c.box = toScreen * Affine{rect.w, 0, 0, -rect.h, rect.x, rect.y + rect.h};
  c.boxSize = {rect.w, rect.h};
  return c;
}

}  // namespace eng
