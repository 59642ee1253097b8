// Where on the target a draw may land: inside one rectangle, outside another, or both. "Outside" keeps a
// sliding level from drawing over the one beside it; the renderer does it as up to four inside clips.
#pragma once
#include <array>
#include <optional>

#include "engine/math/vec.hpp"
#include "engine/render/pixel_rect.hpp"

namespace eng {

struct Clip {
  std::optional<Rect> inside;   // target pixels; unset = the whole target
  std::optional<Rect> outside;  // target pixels; unset = no hole
  constexpr bool operator==(const Clip&) const = default;
};

// The target area a clip allows, as disjoint rectangles: up to four when there is a hole.
struct ClipRects {
  std::array<PixelRect, 4> rects;
  int count = 0;
  const PixelRect* begin() const { return rects.data(); }
  const PixelRect* end() const { return rects.data() + count; }
};

ClipRects Resolve(const Clip& clip, PixelSize target);

}  // namespace eng
