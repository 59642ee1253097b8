// A scroll bar that only shows: its thumb runs along its own rectangle (the track), as long as the share of
// the content in view and placed where the view stands, so that a list cut off at its edge reads as one that
// scrolls. Where all of the content fits, the track and thumb fade out.
#pragma once
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

namespace eng {

class RectTransform;
class ScrollRect;

class ScrollIndicator : public Component {
 public:
  Handle<ScrollRect> scrollRect;
  Handle<RectTransform> thumb;  // a child of the track, stretched along the scroll axis by the indicator
  bool vertical = true;

  ScrollIndicator() { WantLateUpdate(); }

 protected:
  void LateUpdate(float dt) override;
};

}  // namespace eng
