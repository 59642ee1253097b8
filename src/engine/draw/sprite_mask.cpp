/*
 * Lists an enabled mask in the world's DrawRegistry and works out the world rectangle it covers.
 */
#include "engine/draw/sprite_mask.hpp"

#include "engine/assets/type_registry.hpp"
#include "engine/draw/draw_registry.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/scene/world.hpp"

namespace eng {

namespace {

const bool registered = RegisterComponent<SpriteMask>("SpriteMask", [](auto& t) {
  t.Field("sprite", &SpriteMask::sprite);
  t.Field("size", &SpriteMask::size);
});

}  // namespace

Rect SpriteMask::WorldRect() const {
  // One non-zero component is enough to override the sprite: {3, 0} stays {3, 0}.
  const Vec2 s = size.x != 0 || size.y != 0 ? size : sprite.WorldSize();
  return BoundsOfUnit(GetObject().WorldMatrix() * QuadFromSprite(s, sprite.pivot));
}

SpriteMask::~SpriteMask() {
  // Covers a mask destroyed while still listed, which would otherwise leave a dangling pointer in
  // the registry.
  if (listed_) DrawRegistry::Of(GetWorld()).Remove(*this);
}

void SpriteMask::OnEnable() {
  DrawRegistry::Of(GetWorld()).Add(*this);
  listed_ = true;
}

void SpriteMask::OnDisable() {
  DrawRegistry::Of(GetWorld()).Remove(*this);
  listed_ = false;
}

}  // namespace eng
