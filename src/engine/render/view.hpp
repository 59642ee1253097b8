// How the y-up world meets the y-down screen. Art is authored in design pixels (1080 x 1920 for the full
// portrait screen), one world unit is 100 design pixels, and an orthographic camera shows 2 x orthoSize
// units of height.
#pragma once
#include "engine/math/vec.hpp"
#include "engine/render/pixel_rect.hpp"

namespace eng {

constexpr float kDesignPixelsPerUnit = 100.f;

struct OrthoView {
  Vec2 centre;             // the world point at the middle of the screen
  float orthoSize = 9.6f;  // half the visible height in world units
};

// Screen pixels per world unit.
inline float PixelsPerUnit(const OrthoView& view, PixelSize screen) {
  return float(screen.height) / (2.f * view.orthoSize);
}

// Screen pixels per design pixel: the scale to rasterise art at so it lands one texel per pixel.
inline float RasterScale(const OrthoView& view, PixelSize screen) {
  return PixelsPerUnit(view, screen) / kDesignPixelsPerUnit;
}

// World units to screen pixels, flipping y.
inline Affine PixelsFromWorld(const OrthoView& view, PixelSize screen) {
  const float k = PixelsPerUnit(view, screen);
  return {k,
          0,
          0,
          -k,
          float(screen.width) * 0.5f - k * view.centre.x,
          float(screen.height) * 0.5f + k * view.centre.y};
}

// The unit square of a picture (v down from its top edge) onto a sprite's local world space (y up): the
// sprite is `size` world units and `pivot` is its origin as a fraction from the bottom-left corner.
inline Affine QuadFromSprite(Vec2 size, Vec2 pivot) {
  return {size.x, 0, 0, -size.y, -pivot.x * size.x, (1.f - pivot.y) * size.y};
}

}  // namespace eng
