/*
 * Turns anchors, pivot and size delta into a rectangle and a local position, and composes the
 * matrices that lead from an object up to its canvas and on to the screen. Place remembers the
 * parent rectangle, so Replace can redo the placement after a field changes without a new layout
 * pass.
 */
#include "engine/ui/rect_transform.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/canvas.hpp"

namespace eng {

void RectTransform::StretchToParent(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {-2 * inset, -2 * inset};
}

void RectTransform::Place(const Rect& parent) {
  parentRect_ = parent;
  const Vec2 lo{parent.x + anchorMin.x * parent.w, parent.y + anchorMin.y * parent.h};
  const Vec2 hi{parent.x + anchorMax.x * parent.w, parent.y + anchorMax.y * parent.h};
  const Vec2 size = hi - lo + sizeDelta;
  const Vec2 at{Lerp(lo.x, hi.x, pivot.x) + anchoredPosition.x,
                Lerp(lo.y, hi.y, pivot.y) + anchoredPosition.y};
  // The rectangle is stored relative to the pivot, so the pivot is the object's origin. Anchors 0
  // and 1 in a parent 200 wide with a size delta of -20 give a width of 180, and pivot 0.5 puts x
  // at -90.
  rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  Object& o = GetObject();
  o.SetLocalPosition({at, o.LocalPosition().z});
}

void RectTransform::Replace() {
  if (parentRect_) Place(*parentRect_);
}

void RectTransform::SetRootSize(Vec2 size) {
  pivot = {0.5f, 0.5f};
  rect_ = {-size.x / 2, -size.y / 2, size.x, size.y};
  // With no parent rectangle kept, Replace leaves the root as it is.
  parentRect_.reset();
}

void RectTransform::ListAnimatable(std::vector<AnimatableProperty>& out) {
  auto field = [&](const char* name, Vec2& v, float Vec2::*axis) {
    out.push_back({name, AnimatableKind::Float, [&v, axis] { return v.*axis; },
                   [this, &v, axis](float x) {
                     v.*axis = x;
                     Replace();
                   }});
  };
  field("position.x", anchoredPosition, &Vec2::x);
  field("position.y", anchoredPosition, &Vec2::y);
  field("size.x", sizeDelta, &Vec2::x);
  field("size.y", sizeDelta, &Vec2::y);
}

namespace {

Affine UiLocalMatrix(const Object& o) {
  Affine m = o.LocalMatrix();
  // Multiplied on the right, the press scale acts first, about the pivot at the origin, and it
  // reaches the children through their parents' matrices.
  if (const auto* rt = o.Get<RectTransform>(); rt && rt->PressScale() != 1)
    m = m * Affine::TRS({}, 0, {rt->PressScale(), rt->PressScale()});
  return m;
}

}  // namespace

Affine CanvasMatrix(const Object& object) {
  Affine m = UiLocalMatrix(object);
  if (object.Get<Canvas>()) return m;
  for (const Object* p = object.Parent(); p; p = p->Parent()) {
    m = UiLocalMatrix(*p) * m;
    if (p->Get<Canvas>()) break;
  }
  return m;
}

Affine ScreenMatrix(const Object& object) {
  for (const Object* p = &object; p; p = p->Parent())
    if (const Canvas* c = p->Get<Canvas>()) return c->CanvasToScreen() * CanvasMatrix(object);
  return CanvasMatrix(object);
}

Rect LocalRectOf(const Object& object) {
  if (const auto* rt = object.Get<RectTransform>()) return rt->GetRect();
  return {};
}

}  // namespace eng
