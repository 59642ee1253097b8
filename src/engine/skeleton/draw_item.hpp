// What a figure hands the drawing side each frame: one textured picture per visible slot, back to front. The
// renderer turns the image key into a texture and draws it through `transform`.
#pragma once
#include <string_view>

#include "engine/math/vec.hpp"

namespace eng {

// Where a figure is drawn: among the scene's objects, or in the screen-space interface.
enum class DrawSurface { World, ScreenUi };

// How the figure meets sprite masks: drawn everywhere, or only where no mask covers it.
enum class MaskInteraction { None, VisibleOutsideMask };

struct DrawItem {
  std::string_view image;  // the image key (valid while the figure keeps its skeleton data)
  Affine transform;        // picture coordinates (SVG units, origin top-left, y down) to world coordinates
  Color tint;              // figure colour x skeleton colour x slot colour, straight alpha
  int sortingLayer = 0;
  int sortingOrder = 0;
  int drawIndex = 0;  // back-to-front place within the figure
  MaskInteraction mask = MaskInteraction::None;
};

}  // namespace eng
