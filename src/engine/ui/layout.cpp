/*
 * Measures and places the active children of layout groups. Arrange reads the group's own
 * rectangle, so it has to run after the parent has placed the group; it then settles a size for
 * each child and writes anchors, size and position through PutAt. Preferred only returns the size
 * a group wishes for, and PreferredSizeOf asks it for nested groups, so measuring can recurse down
 * the tree.
 */
#include "engine/ui/layout.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_graphic.hpp"

namespace eng {

namespace {

// Fractions across (x, from the left) and down (y, from the top) for an alignment.
Vec2 AlignmentFactors(ChildAlignment a) {
  // Relies on the enum counting row by row from the top left, three to a row: value 5 is column 2,
  // row 1, which gives {1, 0.5}.
  const int i = int(a);
  return {float(i % 3) / 2, float(i / 3) / 2};
}

std::vector<RectTransform*> LaidOutChildren(const Object& o) {
  std::vector<RectTransform*> out;
  for (const auto& ch : o.Children()) {
    if (!ch->ActiveInHierarchy()) continue;
    // The flag counts only while its LayoutElement is enabled.
    if (const auto* le = ch->Get<LayoutElement>(); le && le->Enabled() && le->ignoreLayout) continue;
    if (auto* rt = ch->Get<RectTransform>()) out.push_back(rt);
  }
  return out;
}

// Puts a child's rectangle with its top-left corner at `topLeft` (x right, y down from the parent's top
// left).
void PutAt(RectTransform& child, const Rect& parent, Vec2 topLeft, Vec2 size) {
  // Both anchors sit on the parent's top left corner, so sizeDelta is the whole size and the
  // offset runs from that corner to the pivot. A centred pivot, topLeft {10, 20} and size {100,
  // 40} give anchoredPosition {60, -40}.
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = size;
  child.anchoredPosition = {topLeft.x + child.pivot.x * size.x, -topLeft.y - (1 - child.pivot.y) * size.y};
  child.Place(parent);
}

}  // namespace

Vec2 PreferredSizeOf(const Object& object, const UiMetrics& metrics) {
  const auto* rt = object.Get<RectTransform>();
  const Vec2 current = rt ? rt->Size() : Vec2{};
  Vec2 size{};  // an object that states nothing asks for nothing
  bool found = false;
  for (const auto& c : object.Components()) {
    if (!c->Enabled() || !c->Alive()) continue;
    if (auto* g = dynamic_cast<const LayoutGroup*>(c.get())) {
      size = g->Preferred(current, metrics);
      found = true;
      break;
    }
  }
  // Graphics are asked only when no live, enabled layout group has answered; the first one to
  // return a size wins.
  if (!found)
    for (const auto& c : object.Components())
      if (auto* g = dynamic_cast<const UiGraphic*>(c.get()); g && g->Enabled())
        if (auto p = g->PreferredSize(metrics)) {
          size = *p;
          break;
        }
  if (const auto* le = object.Get<LayoutElement>(); le && le->Enabled()) {
    // A negative value leaves that axis as measured, while 0 is a real override.
    if (le->preferredWidth >= 0) size.x = le->preferredWidth;
    if (le->preferredHeight >= 0) size.y = le->preferredHeight;
  }
  return size;
}

void LinearLayoutGroup::Arrange(RectTransform& self, const UiMetrics& metrics) {
  const Rect r = self.GetRect();
  const auto children = LaidOutChildren(GetObject());
  // Past this point children.size() - 1 cannot wrap round and the division by the count is valid.
  if (children.empty()) return;
  // Main is the stacking direction; cross the other.
  const float innerMain = vertical_ ? r.h - padding.top - padding.bottom : r.w - padding.left - padding.right;
  const float innerCross =
      vertical_ ? r.w - padding.left - padding.right : r.h - padding.top - padding.bottom;
  const bool controlMain = vertical_ ? controlChildHeight : controlChildWidth;
  const bool controlCross = vertical_ ? controlChildWidth : controlChildHeight;
  const bool expandMain = vertical_ ? forceExpandHeight : forceExpandWidth;
  const bool expandCross = vertical_ ? forceExpandWidth : forceExpandHeight;
  auto mainOf = [&](Vec2 v) { return vertical_ ? v.y : v.x; };
  auto crossOf = [&](Vec2 v) { return vertical_ ? v.x : v.y; };

  std::vector<Vec2> sizes;  // (main, cross)
  float total = spacing * float(children.size() - 1);
  for (RectTransform* ch : children) {
    const Vec2 own = ch->SizeIn(r);
    const Vec2 wish = (controlMain || controlCross) ? PreferredSizeOf(ch->GetObject(), metrics) : own;
    const float main = controlMain ? mainOf(wish) : mainOf(own);
    // A controlled child is held to the inner cross size, but an uncontrolled one keeps its own
    // size and may stick out.
    const float cross =
        controlCross ? (expandCross ? innerCross : std::min(crossOf(wish), innerCross)) : crossOf(own);
    sizes.push_back({main, cross});
    total += main;
  }
  // Spare room is shared equally, not in proportion: three children that total 240 with spacing in
  // an inner length of 300 gain 20 each. Nothing shrinks when the total is too large.
  if (controlMain && expandMain && total < innerMain) {
    const float extra = (innerMain - total) / float(children.size());
    for (Vec2& s : sizes) s.x += extra;
    total = innerMain;
  }
  const Vec2 f = AlignmentFactors(childAlignment);
  const float mainFactor = vertical_ ? f.y : f.x, crossFactor = vertical_ ? f.x : f.y;
  // The leftover turns negative when the children overflow, so a centred stack spills equally past
  // both ends.
  float along = (vertical_ ? padding.top : padding.left) + (innerMain - total) * mainFactor;
  for (size_t i = 0; i < children.size(); ++i) {
    const Vec2 s = sizes[i];
    const float across = (vertical_ ? padding.left : padding.top) + (innerCross - s.y) * crossFactor;
    const Vec2 topLeft = vertical_ ? Vec2{across, along} : Vec2{along, across};
    PutAt(*children[i], r, topLeft, vertical_ ? Vec2{s.y, s.x} : Vec2{s.x, s.y});
    along += s.x + spacing;
  }
}

Vec2 LinearLayoutGroup::Preferred(Vec2 current, const UiMetrics& metrics) const {
  const auto children = LaidOutChildren(GetObject());
  // Uncontrolled children are sized against the group's present size, so the answer can change
  // with it.
  const Rect self{0, 0, current.x, current.y};
  float main = 0, cross = 0;
  for (RectTransform* ch : children) {
    const Vec2 own = ch->SizeIn(self);
    const Vec2 s =
        (controlChildWidth || controlChildHeight) ? PreferredSizeOf(ch->GetObject(), metrics) : own;
    const float w = controlChildWidth ? s.x : own.x, h = controlChildHeight ? s.y : own.y;
    main += vertical_ ? h : w;
    // Lengths add up along the stack, while across it the largest child counts: a row of 50 x 20
    // and 30 x 40 with spacing 10 asks for 90 x 40 before padding.
    cross = std::max(cross, vertical_ ? w : h);
  }
  if (!children.empty()) main += spacing * float(children.size() - 1);
  const float padW = padding.left + padding.right, padH = padding.top + padding.bottom;
  return vertical_ ? Vec2{cross + padW, main + padH} : Vec2{main + padW, cross + padH};
}

int GridLayoutGroup::Columns(float width, int count) const {
  switch (constraint) {
    case Constraint::FixedColumnCount:
      return std::max(1, constraintCount);
    case Constraint::FixedRowCount:
      // Rounded up so that the children fit in the given rows: 7 children in 3 rows need 3
      // columns.
      return std::max(1, int(std::ceil(float(count) / float(std::max(1, constraintCount)))));
    case Constraint::Flexible:
      break;
  }
  const float inner = width - padding.left - padding.right;
  // A row of k cells has only k - 1 gaps, so one extra spacing is added before dividing: width
  // 320, cells of 100 and spacing 10 give floor(330 / 110) = 3. The small extra keeps rounding
  // from losing a column on an exact fit.
  return std::max(1, int(std::floor((inner + spacing.x + 1e-3f) / (cellSize.x + spacing.x))));
}

void GridLayoutGroup::Arrange(RectTransform& self, const UiMetrics&) {
  const Rect r = self.GetRect();
  const auto children = LaidOutChildren(GetObject());
  if (children.empty()) return;
  const int n = int(children.size());
  // Capped at the number of children so that alignment measures the cells present: two children in
  // a grid with room for five are centred as two.
  const int cols = std::min(Columns(r.w, n), n);
  const int rows = (n + cols - 1) / cols;
  const Vec2 block{float(cols) * cellSize.x + float(cols - 1) * spacing.x,
                   float(rows) * cellSize.y + float(rows - 1) * spacing.y};
  const Vec2 f = AlignmentFactors(childAlignment);
  const float x0 = padding.left + (r.w - padding.left - padding.right - block.x) * f.x;
  const float y0 = padding.top + (r.h - padding.top - padding.bottom - block.y) * f.y;
  for (int i = 0; i < n; ++i) {
    // Cells fill from the block's left, so an incomplete last row stays left even when the block
    // is centred.
    const int col = i % cols, row = i / cols;
    PutAt(*children[size_t(i)], r,
          {x0 + float(col) * (cellSize.x + spacing.x), y0 + float(row) * (cellSize.y + spacing.y)}, cellSize);
  }
}

Vec2 GridLayoutGroup::Preferred(Vec2 current, const UiMetrics&) const {
  const int n = int(LaidOutChildren(GetObject()).size());
  // An empty grid keeps one column but no rows, so it asks for the width of one cell and, in
  // height, for its padding alone.
  const int cols = std::max(1, std::min(Columns(current.x, n), std::max(n, 1)));
  const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
  return {padding.left + padding.right + float(cols) * cellSize.x + float(std::max(cols - 1, 0)) * spacing.x,
          padding.top + padding.bottom + float(rows) * cellSize.y + float(std::max(rows - 1, 0)) * spacing.y};
}

}  // namespace eng
