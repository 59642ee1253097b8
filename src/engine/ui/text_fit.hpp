// Chooses the font size of auto-sized text: the largest size between a floor and a ceiling at which the text,
// wrapped to the box's width, lies within the box. Only the floor itself may overflow (a box too small for
// any allowed size); content picks the floor.
#pragma once
#include <string_view>

#include "engine/math/vec.hpp"

namespace eng {

class UiMetrics;

struct TextFitRequest {
  std::string_view text;
  Vec2 box;
  float minSize = 12;
  float maxSize = 72;
  bool wrap = true;
  float lineSpacing = 1;
  float outlineWidth = 0;  // at the largest size; it shrinks with the text
};

float FitFontSize(const TextFitRequest& request, const UiMetrics& metrics);

}  // namespace eng
