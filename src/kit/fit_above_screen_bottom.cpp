/*
 * Stands an object a margin above the bottom of the camera's view and scales it to fit under a
 * ceiling. Enabling forces a fit, and every late update asks again, but the remembered bottom edge
 * ends the call early while the view stays put. Without a camera, touch input or screen size
 * nothing is recorded, so the next frame simply tries again.
 */
#include "kit/fit_above_screen_bottom.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/type_registry.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/touch/touch_input.hpp"

namespace {
const bool registered = eng::RegisterComponent<FitAboveScreenBottom>("FitAboveScreenBottom", [](auto& t) {
  t.Field("margin", &FitAboveScreenBottom::margin);
  t.Field("bannerShare", &FitAboveScreenBottom::bannerShare);
  t.Field("ceiling", &FitAboveScreenBottom::ceiling);
  t.Field("height", &FitAboveScreenBottom::height);
  t.Field("scaleMax", &FitAboveScreenBottom::scaleMax);
  t.Field("scaleMin", &FitAboveScreenBottom::scaleMin);
});
}  // namespace

void FitAboveScreenBottom::OnEnable() {
  // Forces a fit even if the bottom edge has not moved, which also picks up fields changed while
  // the component was off.
  fitted_ = false;
  Fit();
}

void FitAboveScreenBottom::LateUpdate(float) { Fit(); }

void FitAboveScreenBottom::Fit() {
  const eng::Camera* camera = eng::Camera::Main(GetWorld());
  const eng::TouchInput* touch = GetWorld().Find<eng::TouchInput>();
  if (!camera || !touch) return;
  const eng::Vec2 px = touch->Viewport();
  if (px.x <= 0 || px.y <= 0) return;  // no screen yet
  const float bottom = camera->WorldView(px).y;
  // The camera is fitted to the screen in a late update of its own, which may come after this one.
  if (fitted_ && std::abs(bottom - fittedBottom_) < 1e-4f) return;
  fitted_ = true;
  fittedBottom_ = bottom;
  eng::Object& me = GetObject();
  // The camera's position is the middle of the view, so the distance down to the bottom edge is
  // half its height.
  const float viewHeight = 2 * (camera->GetObject().Position().y - bottom);
  const float y = bottom + bannerShare * viewHeight + margin;
  // With the default fields, a bottom at -10 puts y at -9.6 and gives 4.6 / 6, about 0.77. A
  // bottom at -12 gives 1.1, cut to 1; one at -6 gives 0.1, raised to 0.3.
  const float s = std::clamp((ceiling - y) / height, scaleMin, scaleMax);
  me.SetPosition({me.Position().x, y, me.Position().z});
  me.SetLocalScale({s, s, me.LocalScale().z});
}
