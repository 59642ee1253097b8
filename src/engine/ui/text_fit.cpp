#include "engine/ui/text_fit.hpp"

#include <algorithm>

#include "engine/ui/ui_metrics.hpp"

namespace eng {

namespace {

constexpr float kStep = 0.25f;  // sizes closer than this look the same

bool Fits(const TextFitRequest& r, const UiMetrics& metrics, float size) {
  const float outline = r.maxSize > 0 ? r.outlineWidth * size / r.maxSize : 0;
  const Vec2 got = metrics.MeasureText({r.text, size, r.wrap ? r.box.x : 0, r.lineSpacing, outline});
  return got.x <= r.box.x + 1e-3f && got.y <= r.box.y + 1e-3f;
}

}  // namespace

float FitFontSize(const TextFitRequest& r, const UiMetrics& metrics) {
  const float lo0 = std::min(r.minSize, r.maxSize), hi0 = std::max(r.minSize, r.maxSize);
  if (Fits(r, metrics, hi0)) return hi0;
  if (!Fits(r, metrics, lo0)) return lo0;
  // lo fits, hi does not.
  float lo = lo0, hi = hi0;
  while (hi - lo > kStep) {
    const float mid = (lo + hi) / 2;
    (Fits(r, metrics, mid) ? lo : hi) = mid;
  }
  // Wrapping can make the measure step back and forth; walk down to a size that surely fits.
  while (lo > lo0 && !Fits(r, metrics, lo)) lo = std::max(lo0, lo - kStep);
  return lo;
}

}  // namespace eng
