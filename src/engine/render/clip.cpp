/*
 * Turns a clip into whole-pixel rectangles that do not overlap: the allowed area is cut to the
 * target first, then split around the hole.
 */
#include "engine/render/clip.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

PixelRect PixelRect::Round(Rect r) {
  // Edges are rounded, not sizes, so rectangles sharing an edge still meet: x 10.4 with width 10.4
  // spans 10 to 21, 11 pixels wide.
  const int x0 = int(std::lround(r.x)), y0 = int(std::lround(r.y));
  const int x1 = int(std::lround(r.x + r.w)), y1 = int(std::lround(r.y + r.h));
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::Intersect(PixelRect o) const {
  const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

ClipRects Resolve(const Clip& clip, PixelSize target) {
  ClipRects out;
  PixelRect area{0, 0, target.width, target.height};
  if (clip.inside) area = area.Intersect(PixelRect::Round(*clip.inside));
  if (area.empty()) return out;
  if (!clip.outside) {
    out.rects[out.count++] = area;
    return out;
  }
  // Cutting the hole to the area keeps the piece sizes below from going negative. In a 100x100
  // area, a 40x50 hole at (20, 30) leaves 100x30, 100x20, 20x50 and 40x50.
  const PixelRect hole = area.Intersect(PixelRect::Round(*clip.outside));
  if (hole.empty()) {
    out.rects[out.count++] = area;
    return out;
  }
  // Full-width bands above and below the hole, then the pieces left and right of it.
  const PixelRect pieces[4] = {
      {area.x, area.y, area.w, hole.y - area.y},
      {area.x, hole.y + hole.h, area.w, area.y + area.h - (hole.y + hole.h)},
      {area.x, hole.y, hole.x - area.x, hole.h},
      {hole.x + hole.w, hole.y, area.x + area.w - (hole.x + hole.w), hole.h},
  };
  for (const PixelRect& p : pieces) {
    if (!p.empty()) out.rects[out.count++] = p;
  }
  return out;
}

}  // namespace eng
