/*
 * Scales a canvas from its reference resolution to the window and registers it with the UI system
 * once, however often it is enabled. Fit also resets the object's rotation and scale.
 */
#include "engine/ui/canvas.hpp"

#include <cmath>

#include "engine/scene/world.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace eng {

void Canvas::Awake() {
  if (!GetObject().Get<RectTransform>()) GetObject().Add<RectTransform>();
}

void Canvas::OnEnable() {
  if (registered_) return;
  GetWorld().Get<UiSystem>().Register(*this);
  registered_ = true;
}

void Canvas::Fit(Vec2 screenPx) {
  screen_ = screenPx;
  // Blend the two scales in log space, so that halfway between is the geometric mean.
  const float byWidth = std::log2(screenPx.x / referenceResolution.x);
  const float byHeight = std::log2(screenPx.y / referenceResolution.y);
  // Twice the reference width at the reference height, with match 0.5, gives 2^0.5, about 1.41.
  scale_ = std::exp2(Lerp(byWidth, byHeight, match));
  size_ = screenPx / scale_;
  Object& o = GetObject();
  o.SetLocalPosition({size_ / 2, o.LocalPosition().z});
  o.SetLocalRotation(0);
  o.SetLocalScale({1, 1, 1});
  if (auto* rt = o.Get<RectTransform>()) rt->SetRootSize(size_);
}

}  // namespace eng
