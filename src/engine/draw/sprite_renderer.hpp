// Draws one picture at its object's placement: the sprite's size and pivot, or a size of its own; flipped
// about the pivot on either axis; coloured (times the renderer's tint); for a backdrop, continued past its top
// and bottom edges by mirror images.
#pragma once
#include "engine/draw/renderer_component.hpp"
#include "engine/draw/sprite_ref.hpp"

namespace eng {

class SpriteRenderer : public RendererComponent {
 public:
  SpriteRef sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  Vec2 drawSize;  // world units; {0, 0} draws the picture at its own size
  // Also draws the picture mirrored past its top, its bottom or both: a backdrop then meets screens taller than
  // it was drawn for (the camera always shows the scene's full width) with its own edges continued, not a gap.
  enum class Edges { None, Above, Below, Both };
  Edges mirrorEdges = Edges::None;

  // The size drawn, in the object's local units.
  Vec2 LocalSize() const;
  // The unit square of the picture onto the world, as drawn.
  Affine WorldFromUnit() const;
  // The world rectangle the drawing covers (axis-aligned around a turned object).
  Rect WorldBounds() const;

  void Collect(DrawContext& ctx) override;
};

// The axis-aligned world rectangle around the unit square under `worldFromUnit`.
Rect BoundsOfUnit(const Affine& worldFromUnit);

}  // namespace eng
