// The shapes a UI picture is drawn with, in the element's own space (y up) with picture coordinates (0, 0 at
// the top left): the whole rectangle, a nine-slice panel whose corners keep their size, and the part of the
// rectangle a fill amount uncovers, from one side or sweeping round the centre like a clock hand.
#pragma once
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/ui/ui_draw.hpp"

namespace eng {

enum class FillMethod { Horizontal, Vertical, Radial };
// Where the fill starts: Left or Right for horizontal, Bottom or Top for vertical, any for radial (the hand
// starts pointing that way from the centre).
enum class FillOrigin { Left, Right, Bottom, Top };

struct Borders {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const Borders&) const = default;
};

using UiMesh = std::vector<UiVertex>;  // triangle list

void AddRectangle(UiMesh& mesh, Rect where, Rect uv);  // uv.y is the top edge in picture coordinates
UiMesh RectangleMesh(Rect rect);
// The largest rectangle of the picture's aspect centred in `rect`.
Rect FitAspect(Rect rect, Vec2 pictureSize);
// Borders in picture pixels; `unitsPerPixel` turns them into the element's units. Corners shrink evenly when
// the rectangle is smaller than two borders.
UiMesh SlicedMesh(Rect rect, Vec2 pictureSize, Borders borders, float unitsPerPixel, bool fillCentre);
// `amount` 0..1. Radial sweeps clockwise (as on a clock face) unless told otherwise.
UiMesh FilledMesh(Rect rect, FillMethod method, FillOrigin origin, float amount, bool clockwise);

}  // namespace eng
