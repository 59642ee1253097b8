/*
 * Scrolls by tweening one of two values: the normalized position when the item belongs to an end
 * of the list, or the content's anchored position when it lies between. MoveToTarget starts from
 * the caller's place and lets the item's measured position override it. GetSiblingInContent
 * derives a place from the active children alone.
 */
#include "core/scroll_rect_extension.hpp"

#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_system.hpp"

float ScrollRectExtension::Scaler(eng::Vec2 screen) {
  const float a = screen.x / screen.y;
  // A 1080x1920 screen has aspect 0.5625 and gives 1; a 1536x2048 one has 0.75 and gives 0.5625 /
  // 0.75 = 0.75.
  return a > 0.5625f ? 0.5625f / a : 1.f;
}

SiblingInContent ScrollRectExtension::GetSiblingInContent(eng::ScrollRect& scrollRect, eng::RectTransform& target) {
  if (!scrollRect.content) return SiblingInContent::Normal;
  const auto& children = scrollRect.content->GetObject().Children();
  int last = 0;
  for (int i = int(children.size()) - 1; i >= 1; --i)
    if (children[size_t(i)]->ActiveSelf()) {
      last = i;
      break;
    }
  int first = 0;
  for (size_t i = 0; i < children.size(); ++i)
    if (children[i]->ActiveSelf()) {
      first = int(i);
      break;
    }
  const int index = target.GetObject().SiblingIndex();
  // End is tested before First, so a sole active child, being both, counts as End.
  if (index == last) return SiblingInContent::End;
  if (index != first) return SiblingInContent::Normal;
  return SiblingInContent::First;
}

void ScrollRectExtension::MoveToTarget(eng::ScrollRect& scrollRect, eng::RectTransform& target,
                                       SiblingInContent siblingInContent, float durationScroll) {
  eng::World& world = scrollRect.GetWorld();
  auto& ui = world.Get<eng::UiSystem>();
  // The layout is brought up to date before the positions and sizes below are read from it.
  ui.UpdateLayout();
  if (!scrollRect.content) return;
  eng::RectTransform& content = *scrollRect.content;
  const float y = target.anchoredPosition.y;
  const float h = target.GetRect().h;
  const eng::Vec2 screen = ui.ScreenSize();
  SiblingInContent place = siblingInContent;
  // At aspect 0.75 the limit is -2055 * 0.75 = -1541.25, so an item at y -1400 with height 200
  // ends at -1600 and becomes End. At 9:16 the limit is -2055 and the same item keeps the caller's
  // place.
  if (y >= -185) {
    place = SiblingInContent::First;
  } else {
    const float limit = -2055 * Scaler(screen);
    if (y - h <= limit) place = SiblingInContent::End;
  }
  auto& tweens = world.Get<eng::TweenSystem>();
  // The tweens reach their objects through handles, so a step that runs after the view is gone
  // changes nothing.
  const eng::Handle<eng::ScrollRect> view(&scrollRect);
  auto getNorm = [view] { return view ? view->NormalizedPosition() : eng::Vec2{}; };
  auto setNorm = [view](eng::Vec2 v) {
    if (view) view->SetNormalizedPosition(v);
  };
  const eng::Handle<eng::RectTransform> c(&content);
  auto getAnchored = [c] { return c ? c->anchoredPosition : eng::Vec2{}; };
  auto setAnchored = [c](eng::Vec2 v) {
    if (c) c->anchoredPosition = v;
  };
  eng::Object& viewObject = scrollRect.viewport ? scrollRect.viewport->GetObject() : scrollRect.GetObject();
  // Both points go into the same local space, the viewport's or else the scroll rect's own, so
  // that their difference is a usable offset.
  const eng::Vec2 contentLocal = viewObject.InverseTransformPoint(content.GetObject().Position().xy());
  const eng::Vec2 targetLocal = viewObject.InverseTransformPoint(target.GetObject().Position().xy());
  if (scrollRect.horizontal) {
    const eng::Vec2 n = scrollRect.NormalizedPosition();
    if (place == SiblingInContent::End) tweens.To<eng::Vec2>(getNorm, setNorm, {1, n.y}, durationScroll);
    if (place == SiblingInContent::First) tweens.To<eng::Vec2>(getNorm, setNorm, {0, n.y}, durationScroll);
    if (place == SiblingInContent::Normal)
      tweens.To<eng::Vec2>(getAnchored, setAnchored, {contentLocal.x - targetLocal.x, content.anchoredPosition.y},
                           durationScroll);
  }
  if (scrollRect.vertical) {
    const eng::Vec2 n = scrollRect.NormalizedPosition();
    // The vertical axis runs the other way from the horizontal one: 0 is the end of the list and 1
    // its start. The current n.x is passed through to keep the other axis still.
    if (place == SiblingInContent::End) tweens.To<eng::Vec2>(getNorm, setNorm, {n.x, 0}, durationScroll);
    if (place == SiblingInContent::First) tweens.To<eng::Vec2>(getNorm, setNorm, {n.x, 1}, durationScroll);
    if (place == SiblingInContent::Normal)
      tweens.To<eng::Vec2>(getAnchored, setAnchored,
                           {content.anchoredPosition.x, contentLocal.y - targetLocal.y - target.sizeDelta.y},
                           durationScroll);
  }
}
