/*
 * Derives the camera size, the canvases' match value and the scale of chosen objects from the
 * screen's size in pixels. Awake fits once, then LateUpdate compares the current size with the one
 * last fitted and runs Scale again when they differ. Scale stores the screen's aspect in
 * percentCurrentScreen, which Scaler reads, so Scaler's answer is only as recent as the last fit.
 */
#include "kit/scale_camera_with_screen.hpp"

#include <algorithm>

#include "engine/assets/type_registry.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/touch/touch_input.hpp"
#include "engine/ui/canvas.hpp"
#include "kit/content_fault.hpp"

namespace {
const bool registered = [] {
  eng::RegisterRecord<ScaleCameraWithScreen::ObjectScaleInfor>("ObjectScaleInfor", [](auto& t) {
    t.Field("objectScale", &ScaleCameraWithScreen::ObjectScaleInfor::objectScale);
    t.Field("scaleDefault", &ScaleCameraWithScreen::ObjectScaleInfor::scaleDefault);
  });
  return eng::RegisterComponent<ScaleCameraWithScreen>("ScaleCameraWithScreen", [](auto& t) {
    t.Field("sceneWidth", &ScaleCameraWithScreen::sceneWidth);
    t.Field("sceneWidthMax", &ScaleCameraWithScreen::sceneWidthMax);
    t.Field("cameraMain", &ScaleCameraWithScreen::cameraMain);
    t.Field("canvasScalers", &ScaleCameraWithScreen::canvasScalers);
    t.Field("objectsScalers", &ScaleCameraWithScreen::objectsScalers);
    t.Operation("Scale", &ScaleCameraWithScreen::Scale);
  });
}();

// The screen in pixels, as the touch input maps it.
eng::Vec2 ScreenPixels(const eng::World& world) { return world.Get<eng::TouchInput>().Viewport(); }
}  // namespace

void ScaleCameraWithScreen::ObjectScaleInfor::ScaleUpdate(float ratioScale) {
  // The scale is computed from scaleDefault and not from the current scale, so repeated fits do
  // not add up.
  if (objectScale) objectScale->SetLocalScale({scaleDefault.x * ratioScale, scaleDefault.y * ratioScale, 0});
}

void ScaleCameraWithScreen::Awake() {
  WantLateUpdate();
  Scale();
}

void ScaleCameraWithScreen::LateUpdate(float) {
  if (ScreenPixels(GetWorld()) != fitted_) Scale();
}

float ScaleCameraWithScreen::Scaler() const {
  // On a 3:4 screen this is 0.5625 / 0.75 = 0.75.
  return percentOriginScreen < percentCurrentScreen ? percentOriginScreen / percentCurrentScreen : 1.f;
}

float ScaleCameraWithScreen::ViewWidth(float aspect) const {
  // The width at which the 9:16 frame's whole height fits on this screen.
  const float wholeFrame = sceneWidth / kDesignAspect * aspect;
  // With sceneWidth 10 and aspect 0.75 the whole frame needs 13.33 units; a sceneWidthMax of 12
  // limits that to 12, and one of 0 leaves 10. On narrower screens wholeFrame drops below
  // sceneWidth, so the result stays sceneWidth.
  return std::max(sceneWidth, std::min(wholeFrame, sceneWidthMax));
}

void ScaleCameraWithScreen::Scale() {
  const eng::Vec2 px = ScreenPixels(GetWorld());
  // Stored before the early return, so an empty screen is not tried again until its size changes.
  fitted_ = px;
  if (px.x <= 0 || px.y <= 0) return;  // no screen yet
  if (!cameraMain) cameraMain = GetObject().Get<eng::Camera>();
  // The orthographic size is half the view's height in units: on 1080 by 1920 pixels, 10 / 1080 *
  // 0.5 * 1920 gives 8.89.
  kit::Required(cameraMain, *this, "camera").orthographicSize = ViewWidth(px.x / px.y) / px.x * 0.5f * px.y;
  // Once filled, the list is kept, so canvases that join the scene later are not picked up.
  if (canvasScalers.empty()) {
    std::vector<eng::Canvas*> all;
    if (eng::Scene* scene = GetObject().GetScene())
      for (auto& root : scene->Roots()) root->GetAllInChildren(all, true);
    canvasScalers.assign(all.begin(), all.end());
  }
  // Both values must be set before the loop over objectsScalers, because Scaler works from them.
  percentOriginScreen = kDesignAspect;
  percentCurrentScreen = px.x / px.y;
  const float match = percentOriginScreen < percentCurrentScreen ? 1.f : 0.f;
  for (auto& canvas : canvasScalers)
    if (canvas) canvas->match = match;
  for (auto& o : objectsScalers) o.ScaleUpdate(Scaler());
}
