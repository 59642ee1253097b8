/*
 * Builds triangle lists for UI pictures, pairing points in the element's space (y up) with picture
 * coordinates (v down). Rectangles, nine-slice panels and straight fills go through AddRectangle,
 * which drops pieces without area; a partial radial fill is a fan of triangles round the centre.
 * No state is kept between calls.
 */
#include "engine/ui/image_mesh.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace eng {

namespace {

// Picture coordinates of a point of the rectangle.
Vec2 UvAt(Rect r, Vec2 p) { return {(p.x - r.x) / r.w, 1 - (p.y - r.y) / r.h}; }

void AddTriangle(UiMesh& mesh, Rect r, Vec2 a, Vec2 b, Vec2 c) {
  mesh.push_back({a, UvAt(r, a)});
  mesh.push_back({b, UvAt(r, b)});
  mesh.push_back({c, UvAt(r, c)});
}

float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.f);
  // fmod keeps the sign of its first argument, so -90 stays -90 and needs the added turn to become
  // 270.
  return d < 0 ? d + 360 : d;
}

}  // namespace

void AddRectangle(UiMesh& mesh, Rect w, Rect uv) {
  if (w.w <= 0 || w.h <= 0) return;
  const UiVertex bl{{w.x, w.y}, {uv.x, uv.y + uv.h}}, br{{w.x + w.w, w.y}, {uv.x + uv.w, uv.y + uv.h}};
  const UiVertex tl{{w.x, w.y + w.h}, {uv.x, uv.y}}, tr{{w.x + w.w, w.y + w.h}, {uv.x + uv.w, uv.y}};
  mesh.insert(mesh.end(), {bl, br, tr, bl, tr, tl});
}

UiMesh RectangleMesh(Rect rect) {
  UiMesh m;
  AddRectangle(m, rect, {0, 0, 1, 1});
  return m;
}

Rect FitAspect(Rect r, Vec2 size) {
  if (size.x <= 0 || size.y <= 0 || r.w <= 0 || r.h <= 0) return r;
  // The smaller ratio keeps both sides inside: a 100 x 50 picture in a 200 x 200 rectangle gets s
  // = 2 and becomes 200 x 100, with 50 units free above and below.
  const float s = std::min(r.w / size.x, r.h / size.y);
  const Vec2 fitted = size * s;
  return {r.x + (r.w - fitted.x) / 2, r.y + (r.h - fitted.y) / 2, fitted.x, fitted.y};
}

UiMesh SlicedMesh(Rect r, Vec2 size, Borders b, float unitsPerPixel, bool fillCentre) {
  UiMesh m;
  if (size.x <= 0 || size.y <= 0) return m;
  // Columns and rows in the element's units, and where they cut the picture.
  float left = b.left * unitsPerPixel, right = b.right * unitsPerPixel;
  float bottom = b.bottom * unitsPerPixel, top = b.top * unitsPerPixel;
  // Borders wider than the element shrink in proportion and leave no middle column: 30 + 30 in a
  // width of 40 become 20 + 20. The cuts in the picture are not changed, so a corner is squeezed,
  // not cropped.
  if (left + right > r.w && left + right > 0) {
    const float k = r.w / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.h && bottom + top > 0) {
    const float k = r.h / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const std::array<float, 4> xs{r.x, r.x + left, r.x + r.w - right, r.x + r.w};
  const std::array<float, 4> ys{r.y, r.y + bottom, r.y + r.h - top, r.y + r.h};
  const std::array<float, 4> us{0, b.left / size.x, 1 - b.right / size.x, 1};
  // Picture rows run downwards: the bottom of the element is v = 1.
  const std::array<float, 4> vs{1, 1 - b.bottom / size.y, b.top / size.y, 0};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCentre) continue;
      const Rect where{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      // vs falls as row rises, so the cell's top edge is vs[row + 1] and the height comes out
      // positive.
      const Rect uv{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
      AddRectangle(m, where, uv);
    }
  return m;
}

UiMesh FilledMesh(Rect r, FillMethod method, FillOrigin origin, float amount, bool clockwise) {
  amount = std::clamp(amount, 0.f, 1.f);
  UiMesh m;
  // An empty fill returns before the origin is looked at, so a mismatched origin throws only when
  // there is something to draw.
  if (amount <= 0 || r.w <= 0 || r.h <= 0) return m;
  auto part = [&](Rect p) {
    // The picture part matches the piece's place in the full rectangle, so the picture is
    // uncovered, not squeezed: the left half gets u from 0 to 0.5.
    AddRectangle(m, p, {(p.x - r.x) / r.w, 1 - (p.y + p.h - r.y) / r.h, p.w / r.w, p.h / r.h});
  };
  switch (method) {
    case FillMethod::Horizontal:
      if (origin == FillOrigin::Left)
        part({r.x, r.y, r.w * amount, r.h});
      else if (origin == FillOrigin::Right)
        part({r.x + r.w * (1 - amount), r.y, r.w * amount, r.h});
      else
        throw std::invalid_argument("a horizontal fill starts at the left or the right");
      return m;
    case FillMethod::Vertical:
      if (origin == FillOrigin::Bottom)
        part({r.x, r.y, r.w, r.h * amount});
      else if (origin == FillOrigin::Top)
        part({r.x, r.y + r.h * (1 - amount), r.w, r.h * amount});
      else
        throw std::invalid_argument("a vertical fill starts at the bottom or the top");
      return m;
    case FillMethod::Radial:
      break;
  }
  if (amount >= 1) return RectangleMesh(r);
  const Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
  const float hw = r.w / 2, hh = r.h / 2;
  const float start = origin == FillOrigin::Right  ? 0.f
                      : origin == FillOrigin::Top  ? 90.f
                      : origin == FillOrigin::Left ? 180.f
                                                   : 270.f;
  const float dir = clockwise ? -1.f : 1.f;  // y is up, so clockwise turns the angle down
  const float sweep = amount * 360;
  // Where a ray from the centre leaves the rectangle.
  auto edge = [&](float degrees) {
    const float a = degrees * kDegToRad;
    const Vec2 d{std::cos(a), std::sin(a)};
    // Distances along the ray to the vertical and the horizontal sides; the smaller one is hit
    // first. A ray nearly parallel to a pair of sides gets a huge distance instead of a division
    // by almost zero.
    const float tx = std::abs(d.x) > 1e-6f ? hw / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? hh / std::abs(d.y) : 1e30f;
    return c + d * std::min(tx, ty);
  };
  // The corners the hand passes, in the order it passes them.
  std::array<std::pair<float, Vec2>, 4> corners{};
  int n = 0;
  for (Vec2 k : {Vec2{hw, hh}, Vec2{-hw, hh}, Vec2{-hw, -hh}, Vec2{hw, -hh}}) {
    const float at = std::atan2(k.y, k.x) / kDegToRad;
    // Degrees the hand turns before it meets this corner. In a square, clockwise from Top, the top
    // right corner at 45 gives (45 - 90) * -1 = 45, so a quarter fill (sweep 90) passes that
    // corner alone.
    const float along = Wrap360((at - start) * dir);
    if (!(along > 0 && along < sweep)) continue;
    // Insertion by how far along the sweep; there are at most four.
    int slot = n++;
    for (; slot > 0 && corners[size_t(slot - 1)].first > along; --slot)
      corners[size_t(slot)] = corners[size_t(slot - 1)];
    corners[size_t(slot)] = {along, c + k};
  }
  // The fan has to break at each corner passed, since a straight line from start to end would cut
  // the corner off.
  Vec2 previous = edge(start);
  for (int i = 0; i < n; ++i) {
    AddTriangle(m, r, c, previous, corners[size_t(i)].second);
    previous = corners[size_t(i)].second;
  }
  AddTriangle(m, r, c, previous, edge(start + dir * sweep));
  return m;
}

}  // namespace eng
