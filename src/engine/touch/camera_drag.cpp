/*
 * Turns the movement of one held finger into a camera shift: a free finger going down is claimed
 * by its id, and each of its moves is converted from pixels to world units.
 */
#include "engine/touch/camera_drag.hpp"

#include "engine/scene/camera.hpp"
#include "engine/touch/touch_error.hpp"
#include "engine/touch/touch_input.hpp"
#include "engine/touch/touch_plane.hpp"

namespace eng {

bool CameraDrag::OnFreeFingerDown(const Finger& f) {
  if (!IsActiveAndEnabled() || Dragging()) return false;
  finger_ = f.id;
  return true;
}

void CameraDrag::OnFingerMove(const Finger& f) {
  if (f.id != finger_) return;
  if (!IsActiveAndEnabled()) {
    finger_ = -1;
    return;
  }
  Camera* cam = camera ? camera.get() : GetObject().Get<Camera>();
  if (!cam) throw TouchError(GetObject().Path() + ": camera drag without a camera");
  const float ppu = cam->PixelsPerUnit(Touch().Viewport());
  // At 100 pixels per unit, a finger moving 50 pixels right shifts the camera 0.5 units left.
  const Vec2 d = f.px - f.previousPx;
  Object& o = cam->GetObject();
  const Vec3 at = o.Position();
  // Screen y runs down, world y up.
  Vec2 next{horizontal ? at.x - d.x / ppu : at.x, vertical ? at.y + d.y / ppu : at.y};
  if (TouchPlane* p = plane.get()) {
    const Vec2 c = p->Clamp(next);
    // Only a dragged axis takes the clamped value, so a horizontal drag leaves y alone.
    if (horizontal) next.x = c.x;
    if (vertical) next.y = c.y;
  }
  o.SetPosition({next, at.z});
}

}  // namespace eng
