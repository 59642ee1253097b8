// Base of the UI's visible elements (pictures and text): a colour, whether the pointer can hit it, and the
// hook through which the UI system asks it for draw commands. Its colour is animatable ("color.r" ...
// "alpha").
#pragma once
#include <vector>

#include "engine/anim/animatable.hpp"
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/ui_draw.hpp"

namespace eng {

class UiMetrics;

// Where and how an element draws this frame, worked out by the UI system's walk of the tree.
struct UiDrawContext {
  const UiMetrics& metrics;
  Affine toScreen;  // the element's own space to screen pixels
  Rect rect;        // the element's rectangle in its own space
  float alpha = 1;  // product of the canvas groups above
  std::optional<Rect> clip;
  int canvasOrder = 0;
  std::vector<UiDrawCommand>& out;

  float PixelScale() const;
  // A command with the fields every element shares filled in.
  UiDrawCommand& Add(UiDrawKind kind, const Object& source, Color tint);
};

// Something other than a UI graphic that draws itself on a canvas where its object stands (a cut-out figure on
// a screen). It takes no pointer.
class UiDrawable {
 public:
  virtual ~UiDrawable() = default;
  virtual void DrawUi(UiDrawContext& ctx) const = 0;
};

class UiGraphic : public Component, public Animatable {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  virtual void Draw(UiDrawContext& ctx) const = 0;
  // The size it would like in a layout, or nullopt when it has no opinion.
  virtual std::optional<Vec2> PreferredSize(const UiMetrics&) const { return std::nullopt; }

  void ListAnimatable(std::vector<AnimatableProperty>& out) override { AddColorProperties(out, color); }
};

}  // namespace eng
