// What a figure hands the drawing side each frame: one picture per visible slot, back to front. To draw one,
// map the unit square to the picture's size in SVG units, then through `transform` to world coordinates.
#pragma once
#include <string_view>

#include "engine/draw/mask_interaction.hpp"
#include "engine/math/vec.hpp"

namespace eng {

// Where a figure is drawn: among the scene's objects, or in the screen-space interface.
enum class DrawSurface { World, ScreenUi };


struct SkeletonDrawItem {
  std::string_view image;  // the SVG's path below the asset root (valid while the figure keeps its data)
  Affine transform;        // picture coordinates (SVG units, origin top-left, y down) to world coordinates
  Color tint;              // figure colour x skeleton colour x slot colour, straight alpha
  int sortingLayer = 0;
  int sortingOrder = 0;
  int drawIndex = 0;  // back-to-front place within the figure
  MaskInteraction mask = MaskInteraction::None;
};

}  // namespace eng
