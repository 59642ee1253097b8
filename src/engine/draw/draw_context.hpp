// What a renderer sees while it adds its quads to a frame: the draw list, the camera's map from world to
// target pixels, and the active sprite masks already cut into clip rectangles. AddQuad does the common work
// (order, tint, masks, dropping what is off the target) so each renderer only says what it draws where.
#pragma once
#include <span>
#include <vector>

#include "engine/draw/renderer_component.hpp"
#include "engine/math/vec.hpp"
#include "engine/render/clip.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/pixel_rect.hpp"
#include "engine/render/texture.hpp"

namespace eng {

class DrawContext {
 public:
  // `masks` are the active masks' rectangles in target pixels.
  DrawContext(DrawList& list, const Affine& pixelsFromWorld, PixelSize target, std::span<const Rect> masks);

  const Affine& PixelsFromWorld() const { return pixelsFromWorld_; }
  PixelSize Target() const { return target_; }

  // `worldFromUnit` maps the picture's unit square ((0,0) its top-left, (1,1) its bottom-right) into the
  // world. The colour is multiplied by the renderer's tint; a quad wholly off the target, or fully
  // transparent, is dropped.
  void AddQuad(const RendererComponent& renderer, TextureId texture, const Affine& worldFromUnit,
               Color colour);

  std::size_t quadsAdded() const { return quadsAdded_; }

 private:
  DrawList& list_;
  Affine pixelsFromWorld_;
  PixelSize target_;
  std::vector<Clip> inside_;   // disjoint clips that together cover the masks
  std::vector<Clip> outside_;  // disjoint clips that together cover the rest of the target
  bool masked_ = false;        // any mask is active
  std::size_t quadsAdded_ = 0;
};

// A rectangle less the parts covered by others, as disjoint rectangles.
void SubtractRect(Rect from, Rect hole, std::vector<Rect>& out);

}  // namespace eng
