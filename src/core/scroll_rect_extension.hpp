// Scrolling a list view so that an item is in view, with the place of an item among the list's children.
#pragma once
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"

enum class SiblingInContent { First = 0, Normal = 1, End = 2 };

struct ScrollRectExtension {
  // Scrolls to the start for an item near the top, to the end for one near the bottom, else brings the item to
  // the view's origin; over `durationScroll` seconds.
  static void MoveToTarget(eng::ScrollRect& scrollRect, eng::RectTransform& target, SiblingInContent siblingInContent,
                           float durationScroll);
  static SiblingInContent GetSiblingInContent(eng::ScrollRect& scrollRect, eng::RectTransform& target);
  // 0.5625 / aspect on screens wider than 9:16, else 1.
  static float Scaler(eng::Vec2 screen);
};
