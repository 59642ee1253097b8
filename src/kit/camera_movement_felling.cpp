/*
 * Moves its object sideways each frame and turns round when the view's leading edge reaches the
 * touch plane's bound. Awake finds the camera on the same object and asks for updates, OnEnable
 * draws the first direction, and MovementFelling measures, steps and then picks the direction for
 * the next frame.
 */
#include "kit/camera_movement_felling.hpp"

#include "core/list_extension.hpp"
#include "engine/assets/type_registry.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/touch/touch_input.hpp"
#include "engine/touch/touch_plane.hpp"
#include "kit/content_fault.hpp"
#include "kit/game_links.hpp"

namespace {
const bool registered = eng::RegisterComponent<CameraMovementFelling>("CameraMovementFelling", [](auto& t) {
  t.Field("speedMovement", &CameraMovementFelling::speedMovement);
  t.Field("touchPlane", &CameraMovementFelling::touchPlane);
});
}  // namespace

void CameraMovementFelling::Awake() {
  camera = GetObject().Get<eng::Camera>();
  WantUpdate();
}

void CameraMovementFelling::OnEnable() { isRight = ListExtension::Draw(2) == 0; }

void CameraMovementFelling::MovementFelling(float dt) {
  eng::Camera& cam = kit::Required(camera, *this, "camera");
  const eng::TouchPlane& plane = kit::Required(touchPlane, *this, "touchPlane");
  const eng::Rect view = cam.WorldView(GetWorld().Get<eng::TouchInput>().Viewport());
  leftPointCamera = view.x;
  rightPointCamera = view.x + view.w;
  eng::Object& o = GetObject();
  eng::Vec3 p = o.Position();
  p.x += (isRight ? 1.f : -1.f) * speedMovement * dt;
  o.SetPosition(p);
  // The plane's extent shrinks with the screen fitter, as the backdrop it bounds does.
  const float scaler = kit::ScreenScaler(GetWorld());
  const float planeX = plane.GetObject().Position().x;
  // With the plane at x 0, maxX 10 and a scaler of 0.8, the turn comes once the right edge reaches
  // 8. Only the edge in the direction of travel is tested, so a view still past that bound after
  // turning does not flip straight back.
  if (isRight && rightPointCamera >= planeX + plane.maxX * scaler)
    isRight = false;
  else if (!isRight && leftPointCamera <= planeX + plane.minX * scaler)
    isRight = true;
}
