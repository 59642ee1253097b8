// How a keyframed value travels from one key to the next: held (stepped), straight, or along a named easing
// curve. Content writes the names ("outBack", "inOutSine"); an unknown name is a content error.
#pragma once
#include <optional>
#include <string_view>

namespace eng {

enum class ClipEase {
  Step,
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

// Progress 0..1 along the segment for a time fraction 0..1. Back and elastic curves leave 0..1 on the way.
float ApplyEase(ClipEase ease, float t);

std::optional<ClipEase> KeyEaseByName(std::string_view name);
// The names content may use, comma separated, for error messages.
std::string_view KeyEaseNames();

}  // namespace eng
