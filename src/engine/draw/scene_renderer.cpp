/*
 * Draws the world once per camera, in the order Camera::Enabled gives them. The mask rectangles
 * and the draw list are members that are emptied and refilled for each camera, because masks are
 * converted to that camera's pixels. The statistics add up over the cameras of one frame.
 */
#include "engine/draw/scene_renderer.hpp"

#include <algorithm>

#include "engine/draw/draw_context.hpp"
#include "engine/draw/draw_registry.hpp"
#include "engine/draw/sprite_mask.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/world.hpp"

namespace eng {

SceneRenderer::SceneRenderer(World& world, Renderer& renderer) : world_(world), renderer_(renderer) {}

void SceneRenderer::Draw() {
  stats_ = {};
  const PixelSize target = renderer_.outputSize();
  const Vec2 viewport{float(target.width), float(target.height)};
  cameras_ = Camera::Enabled(world_);
  // With no camera the loop clears nothing, so the target is made opaque black here.
  if (cameras_.empty()) renderer_.Clear({0, 0, 0, 1});
  DrawRegistry& registry = DrawRegistry::Of(world_);
  for (Camera* camera : cameras_) {
    if (camera->clearBackground) renderer_.Clear(camera->background);
    const Affine pixelsFromWorld = camera->WorldToScreenMatrix(viewport);
    masks_.clear();
    for (const SpriteMask* mask : registry.Masks()) {
      const Rect w = mask->WorldRect();
      if (w.w <= 0 || w.h <= 0) continue;
      const Vec2 a = pixelsFromWorld.Apply({w.x, w.y}), b = pixelsFromWorld.Apply({w.x + w.w, w.y + w.h});
      // The mapping may swap which corner is smaller: a = (10, 90) and b = (30, 40) give {10, 40,
      // 20, 50}.
      masks_.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    }
    list_.Clear();
    DrawContext ctx(list_, pixelsFromWorld, target, masks_);
    for (RendererComponent* r : registry.Renderers()) r->Collect(ctx);
    stats_.quads += ctx.quadsAdded();
    stats_.items += list_.size();
    list_.Submit(renderer_);
    ++stats_.cameras;
  }
  if (screenPass_) screenPass_(renderer_, target);
}

}  // namespace eng
