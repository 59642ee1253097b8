/*
 * Evaluates a keyframe curve by finding the two keys around a time and easing between their
 * values.
 */
#include "engine/anim/animation_clip.hpp"

#include <algorithm>

#include "engine/math/vec.hpp"

namespace eng {

float AnimationCurve::Sample(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The first key after `time`; the segment starts one before it.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  // The early returns leave only times strictly inside the keys, so both neighbours exist.
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  if (kind == AnimatableKind::Bool || a.ease == ClipEase::Step) return a.value;
  const float span = b.time - a.time;
  // Keys at 1 s and 3 s give u = 0.25 at 1.5 s.
  const float u = span > 0 ? (time - a.time) / span : 1.f;
  return Lerp(a.value, b.value, ApplyEase(a.ease, u));
}

}  // namespace eng
