#include "engine/draw/draw_context.hpp"

#include <algorithm>

namespace eng {

void SubtractRect(Rect from, Rect hole, std::vector<Rect>& out) {
  const float x0 = std::max(from.x, hole.x), x1 = std::min(from.x + from.w, hole.x + hole.w);
  const float y0 = std::max(from.y, hole.y), y1 = std::min(from.y + from.h, hole.y + hole.h);
  if (x0 >= x1 || y0 >= y1) {
    if (from.w > 0 && from.h > 0) out.push_back(from);
    return;
  }
  // Full-width bands above and below the hole, then the pieces left and right of it.
  if (y0 > from.y) out.push_back({from.x, from.y, from.w, y0 - from.y});
  if (from.y + from.h > y1) out.push_back({from.x, y1, from.w, from.y + from.h - y1});
  if (x0 > from.x) out.push_back({from.x, y0, x0 - from.x, y1 - y0});
  if (from.x + from.w > x1) out.push_back({x1, y0, from.x + from.w - x1, y1 - y0});
}

namespace {

// Each rectangle of `region` less `hole`.
std::vector<Rect> Subtract(const std::vector<Rect>& region, Rect hole) {
  std::vector<Rect> out;
  for (const Rect& r : region) SubtractRect(r, hole, out);
  return out;
}

}  // namespace

DrawContext::DrawContext(DrawList& list, const Affine& pixelsFromWorld, PixelSize target,
                         std::span<const Rect> masks)
    : list_(list), pixelsFromWorld_(pixelsFromWorld), target_(target), masked_(!masks.empty()) {
  // Inside: the union of the masks as disjoint pieces, so overlapping masks never draw a quad twice.
  for (size_t i = 0; i < masks.size(); ++i) {
    std::vector<Rect> piece{masks[i]};
    for (size_t j = 0; j < i; ++j) piece = Subtract(piece, masks[j]);
    for (const Rect& r : piece) inside_.push_back({r, std::nullopt});
  }
  // Outside: one hole is what Clip does directly; more are cut out of the whole target.
  if (masks.size() == 1) {
    outside_.push_back({std::nullopt, masks[0]});
  } else if (masks.size() > 1) {
    std::vector<Rect> rest{{0, 0, float(target.width), float(target.height)}};
    for (const Rect& m : masks) rest = Subtract(rest, m);
    for (const Rect& r : rest) outside_.push_back({r, std::nullopt});
  }
}

void DrawContext::AddQuad(const RendererComponent& renderer, TextureId texture, const Affine& worldFromUnit,
                          Color colour) {
  const Color c{colour.r * renderer.tint.r, colour.g * renderer.tint.g, colour.b * renderer.tint.b,
                colour.a * renderer.tint.a};
  if (c.a <= 0) return;
  const Affine quad = pixelsFromWorld_ * worldFromUnit;
  // Bounds of the quad's four corners on the target.
  const Vec2 corners[4] = {quad.Apply({0, 0}), quad.Apply({1, 0}), quad.Apply({0, 1}), quad.Apply({1, 1})};
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (const Vec2& p : corners) {
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  if (maxX < 0 || maxY < 0 || minX > float(target_.width) || minY > float(target_.height)) return;

  const DrawOrder order = renderer.Order();
  switch (renderer.maskInteraction) {
    case MaskInteraction::None:
      list_.AddQuad(order, texture, quad, c);
      break;
    case MaskInteraction::VisibleInsideMask:
      for (const Clip& clip : inside_) list_.AddQuad(order, texture, quad, c, clip);
      break;
    case MaskInteraction::VisibleOutsideMask:
      if (!masked_) list_.AddQuad(order, texture, quad, c);
      for (const Clip& clip : outside_) list_.AddQuad(order, texture, quad, c, clip);
      break;
  }
  ++quadsAdded_;
}

}  // namespace eng
