// The orthographic camera: its object's position is the centre of the view, `orthographicSize` is half the view
// height in world units, and the width follows the viewport's aspect. Screen pixels have y down, world y up.
#pragma once
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace eng {

class Camera : public Component {
 public:
  float orthographicSize = 9.6f;
  int depth = 0;  // cameras draw in increasing depth
  Color background{0, 0, 0, 1};
  bool clearBackground = true;

  // The camera that draws last (highest depth) among the enabled cameras of a world: the one the player sees
  // and touches through.
  static Camera* Main(const World& world);
  // Every enabled camera of a world, by increasing depth.
  static std::vector<Camera*> Enabled(const World& world);

  // The view rectangle in world units for a viewport of `viewportPx` pixels.
  Rect WorldView(Vec2 viewportPx) const {
    const Vec3 c = GetObject().Position();
    const float h = orthographicSize * 2;
    const float w = viewportPx.y > 0 ? h * viewportPx.x / viewportPx.y : h;
    return {c.x - w / 2, c.y - h / 2, w, h};
  }
  float PixelsPerUnit(Vec2 viewportPx) const { return viewportPx.y / (orthographicSize * 2); }

  Vec2 ScreenToWorld(Vec2 px, Vec2 viewportPx) const {
    const Rect v = WorldView(viewportPx);
    const float ppu = PixelsPerUnit(viewportPx);
    return {v.x + px.x / ppu, v.y + v.h - px.y / ppu};
  }
  Vec2 WorldToScreen(Vec2 world, Vec2 viewportPx) const {
    const Rect v = WorldView(viewportPx);
    const float ppu = PixelsPerUnit(viewportPx);
    return {(world.x - v.x) * ppu, (v.y + v.h - world.y) * ppu};
  }
  // World to screen pixels as an affine map, for drawing.
  Affine WorldToScreenMatrix(Vec2 viewportPx) const {
    const Rect v = WorldView(viewportPx);
    const float ppu = PixelsPerUnit(viewportPx);
    return {ppu, 0, 0, -ppu, -v.x * ppu, (v.y + v.h) * ppu};
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
