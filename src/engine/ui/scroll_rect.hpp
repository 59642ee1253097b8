// A scroll view: the pointer drags its content (a child of the viewport) along the allowed axes. Let go, the
// content coasts and slows down; past an end it stretches like rubber and springs back, or stops dead when
// clamped. It can also bring a given item into view. Motion runs in real time.
#pragma once
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace eng {

class RectTransform;

class ScrollRect : public Component, public UiDragHandler {
 public:
  enum class Movement { Elastic, Clamped, Unrestricted };
  Handle<RectTransform> content;
  Handle<RectTransform> viewport;  // empty: the scroll view's own rectangle
  bool horizontal = false;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  float elasticity = 0.1f;  // seconds to spring back from past an end
  bool inertia = true;
  float decelerationRate = 0.135f;  // the part of the speed kept after one second of coasting

  ScrollRect() { WantUpdate(); }

  // 0..1 on each axis: x 0 shows the left end, y 0 the bottom end.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  // 0..1 on each axis: how much of the content the viewport shows (1 where it all fits).
  Vec2 VisibleShare() const;
  // Moves the content the least that brings the item wholly into view (as far as the ends allow), at once or
  // over `seconds`; `margin` keeps that much room between the item and the view's edges (for an edge that
  // something is drawn over).
  void ScrollIntoView(const RectTransform& item, float seconds = 0, float margin = 0);
  Vec2 Velocity() const { return velocity_; }
  bool Dragging() const { return dragging_; }

  void OnBeginDrag(const UiPointer& p) override;
  void OnDrag(const UiPointer& p) override;
  void OnEndDrag(const UiPointer& p) override;

 protected:
  void Update(float) override;

 private:
  struct Bounds {
    Rect view;     // the viewport's rectangle in its own space
    Rect content;  // the content's bounding box in the viewport's space
  };
  RectTransform& View() const;
  Bounds Measure() const;
  // What would bring the content back within its ends if it were moved by `by`.
  Vec2 Overshoot(const Bounds& b, Vec2 by) const;
  Vec2 ToViewport(Vec2 screen) const;
  void MoveContentTo(Vec2 anchored);
  Vec2 Axes() const { return {horizontal ? 1.f : 0.f, vertical ? 1.f : 0.f}; }

  bool dragging_ = false;
  Vec2 pointerStart_, contentStart_;
  Vec2 velocity_;
  Vec2 previous_;
  bool glide_ = false;  // a scroll into view is under way
  Vec2 glideFrom_, glideTo_;
  float glideTime_ = 0, glideLength_ = 0;
};

}  // namespace eng
