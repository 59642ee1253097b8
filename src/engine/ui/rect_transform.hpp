// Placement of a UI object inside its parent's rectangle: two anchors (fractions of the parent's rectangle,
// equal for a fixed size, apart for a size that stretches with the parent), a pivot (the fraction of its own
// rectangle that sits at the anchored position) and a size delta (the size, or what is added to the stretched
// size). The layout pass turns this into the object's local position; rotation and scale stay the object's
// own. Canvas units have y up; the canvas maps them to screen pixels.
#pragma once
#include <optional>

#include "engine/anim/animatable.hpp"
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"

namespace eng {

class Object;

class RectTransform : public Component, public Animatable {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  // Fixed size at an anchor point.
  void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
  // Stretches over the parent's whole rectangle, inset by `inset` on every side.
  void StretchToParent(float inset = 0);

  // The rectangle as last laid out, in the object's own space: the pivot is at (0, 0).
  Rect GetRect() const { return rect_; }
  Vec2 Size() const { return {rect_.w, rect_.h}; }
  // The size it takes inside a parent rectangle, without moving it.
  Vec2 SizeIn(const Rect& parent) const {
    return {parent.w * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parent.h * (anchorMax.y - anchorMin.y) + sizeDelta.y};
  }
  // Places the rectangle inside the parent's (in the parent's own space) and moves the object there.
  void Place(const Rect& parentRect);
  // Places it again in the parent rectangle of the last layout, after a change of the fields.
  void Replace();
  // For the canvas root: a rectangle of this size centred on the object.
  void SetRootSize(Vec2 size);

  // A visual scale about the pivot that neither animators nor layouts touch (a button's press squash).
  float PressScale() const { return pressScale_; }
  void SetPressScale(float s) { pressScale_ = s; }

  // Animators move "position.x/y" (the anchored position) and "size.x/y" (the size delta).
  std::string_view AnimatableName() const override { return "RectTransform"; }
  void ListAnimatable(std::vector<AnimatableProperty>& out) override;

 private:
  Rect rect_{-50, -50, 100, 100};
  std::optional<Rect> parentRect_;
  float pressScale_ = 1;
};

// The object's matrix in the space of its canvas (up to and including the object that holds the Canvas);
// press scales included. Without a canvas above, its whole chain.
Affine CanvasMatrix(const Object& object);
// The object's own space to screen pixels (y down), through its canvas. Identity-free objects without a
// canvas above map through the world chain alone.
Affine ScreenMatrix(const Object& object);
// The rectangle that UI placement sees for an object: its RectTransform's, or an empty one at its origin.
Rect LocalRectOf(const Object& object);

}  // namespace eng
