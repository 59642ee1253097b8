/*
 * Slides its object along x in proportion to an image's fill amount. Start records the height to
 * keep and the span to cover, and only then asks for late updates, so both are set before the
 * first placement.
 */
#include "kit/handle_focus_fill_amount.hpp"

#include "engine/assets/type_registry.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_image.hpp"

namespace {
const bool registered = eng::RegisterComponent<HandleFocusFillAmount>("HandleFocusFillAmount", [](auto& t) {
  t.Field("imageFocusAmount", &HandleFocusFillAmount::imageFocusAmount);
  t.Field("xMin", &HandleFocusFillAmount::xMin);
  t.Field("xMax", &HandleFocusFillAmount::xMax);
});
}  // namespace

void HandleFocusFillAmount::Start() {
  WantLateUpdate();
  pointUpdate = GetObject().LocalPosition().xy();
  // Taken once: a later change of xMax has no effect on the span, while xMin is read every frame.
  xDistance = xMax - xMin;
}

void HandleFocusFillAmount::LateUpdate(float) {
  if (!imageFocusAmount) return;
  eng::Object& o = GetObject();
  // From -100 to 100 the span is 200, so a fill of 0.25 gives -100 + 50 = -50.
  const eng::Vec2 to{xMin + xDistance * imageFocusAmount->fillAmount, pointUpdate.y};
  // Under a layout the anchored position decides where the marker sits: move it by the same step.
  if (eng::RectTransform* rt = o.Get<eng::RectTransform>())
    rt->anchoredPosition += to - o.LocalPosition().xy();
  // Comes after the anchor's move, which needs the old local position to work out its step.
  o.SetLocalPosition({to, 0});
}
