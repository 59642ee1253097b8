// The root of a screen-space UI tree. Its content is composed for a reference resolution (1080 x 1920 by
// default) and scaled to the window: matching its width (0), its height (1) or a blend between. The canvas
// spans the whole window in canvas units, y up, origin at the bottom left. Canvases draw over the world, in
// increasing sort order.
#pragma once
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"

namespace eng {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1080, 1920};
  float match = 0.5f;  // 0 follows the window's width, 1 its height
  int sortOrder = 0;

  // Sizes the canvas for a window of that many pixels; the UI system calls it before each layout.
  void Fit(Vec2 screenPx);
  // Screen pixels per canvas unit.
  float Scale() const { return scale_; }
  // The canvas in canvas units.
  Vec2 Size() const { return size_; }
  Vec2 ScreenSize() const { return screen_; }
  Affine CanvasToScreen() const { return {scale_, 0, 0, -scale_, 0, screen_.y}; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  float scale_ = 1;
  Vec2 size_{1080, 1920};
  Vec2 screen_{1080, 1920};
  bool registered_ = false;
};

}  // namespace eng
