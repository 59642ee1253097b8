// Whole-pixel sizes and rectangles of a render target, as opposed to the float Rect of layout.
#pragma once
#include "engine/math/vec.hpp"

namespace eng {

struct PixelSize {
  int width = 0, height = 0;
  constexpr bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool empty() const { return w <= 0 || h <= 0; }
  constexpr bool operator==(const PixelRect&) const = default;
  // Edges are rounded, so rectangles that share an edge in float share it in pixels too.
  static PixelRect Round(Rect r);
  PixelRect Intersect(PixelRect o) const;
};

}  // namespace eng
