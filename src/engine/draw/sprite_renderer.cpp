/*
 * Places a sprite's picture in the world as a transformed unit square and hands it to the draw
 * context. WorldFromUnit is the one source of that placement, so the drawn quad and WorldBounds
 * agree on it. Mirrored edges reuse it with a reflection applied first.
 */
#include "engine/draw/sprite_renderer.hpp"

#include <algorithm>

#include "engine/assets/type_registry.hpp"
#include "engine/draw/draw_context.hpp"
#include "engine/scene/object.hpp"

namespace eng {

namespace {

const bool registered = RegisterRenderer<SpriteRenderer>("SpriteRenderer", [](auto& t) {
  using E = SpriteRenderer::Edges;
  EnumNames<E>::Set({{"None", E::None}, {"Above", E::Above}, {"Below", E::Below}, {"Both", E::Both}});
  t.Field("sprite", &SpriteRenderer::sprite);
  t.Field("color", &SpriteRenderer::color);
  t.Field("flipX", &SpriteRenderer::flipX);
  t.Field("flipY", &SpriteRenderer::flipY);
  t.Field("size", &SpriteRenderer::drawSize);
  t.Field("mirrorEdges", &SpriteRenderer::mirrorEdges);
});

}  // namespace

// Takes all four corners because a turn can make any of them the extreme: at 45 degrees (1, 1)
// lands at about (0, 1.41), so the two diagonal corners alone would give no width.
Rect BoundsOfUnit(const Affine& m) {
  const Vec2 c[4] = {m.Apply({0, 0}), m.Apply({1, 0}), m.Apply({0, 1}), m.Apply({1, 1})};
  float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
  for (const Vec2& p : c) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 SpriteRenderer::LocalSize() const {
  return drawSize.x != 0 || drawSize.y != 0 ? drawSize : sprite.WorldSize();
}

Affine SpriteRenderer::WorldFromUnit() const {
  const Affine flip{flipX ? -1.f : 1.f, 0, 0, flipY ? -1.f : 1.f, 0, 0};
  // Applies right to left: size and pivot, then the flip, then the object's matrix. Flipping
  // before the pivot is placed would move the picture.
  return GetObject().WorldMatrix() * flip * QuadFromSprite(LocalSize(), sprite.pivot);
}

Rect SpriteRenderer::WorldBounds() const { return BoundsOfUnit(WorldFromUnit()); }

void SpriteRenderer::Collect(DrawContext& ctx) {
  const TextureId texture = sprite.texture();
  if (texture == TextureId{}) return;
  const Affine placed = WorldFromUnit();
  ctx.AddQuad(*this, texture, placed, color);
  // The unit square's top edge is v = 0 and its bottom v = 1: reflect about each.
  if (mirrorEdges == Edges::Above || mirrorEdges == Edges::Both)
    ctx.AddQuad(*this, texture, placed * Affine{1, 0, 0, -1, 0, 0}, color);
  // The offset 2 maps v to 2 - v: the edge at 1 stays put and 0 goes to 2, so the copy fills 1 to
  // 2.
  if (mirrorEdges == Edges::Below || mirrorEdges == Edges::Both)
    ctx.AddQuad(*this, texture, placed * Affine{1, 0, 0, -1, 0, 2}, color);
}

}  // namespace eng
