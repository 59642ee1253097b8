/*
 * Each late update reads the linked scroll view's visible share and position and sets the thumb's
 * anchors along one axis of the track.
 */
#include "engine/ui/scroll_indicator.hpp"

#include <algorithm>

#include "engine/scene/object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace eng {

void ScrollIndicator::LateUpdate(float) {
  if (!scrollRect || !thumb) return;
  const float share = vertical ? scrollRect->VisibleShare().y : scrollRect->VisibleShare().x;
  const float at = std::clamp(
      vertical ? scrollRect->NormalizedPosition().y : scrollRect->NormalizedPosition().x, 0.f, 1.f);
  if (auto* group = GetObject().Get<CanvasGroup>()) group->alpha = share < 1 ? 1.f : 0.f;
  // The thumb travels over the part of the track it leaves free: share 0.25 at position 1 spans
  // 0.75 to 1.
  const float from = (1 - share) * at;
  if (vertical) {
    thumb->anchorMin = {0, from};
    thumb->anchorMax = {1, from + share};
  } else {
    thumb->anchorMin = {from, 0};
    thumb->anchorMax = {from + share, 1};
  }
}

}  // namespace eng
