#include "engine/skeleton/curve.hpp"

#include <array>
#include <utility>

#include "engine/tween/ease.hpp"

namespace eng {

namespace {

// The usual overshoot of a "back" ease: about 10 % past the target.
constexpr float kBack = 1.70158f;

constexpr std::array<std::pair<std::string_view, KeyEase>, 14> kNames{{
    {"Linear", KeyEase::Linear},
    {"Stepped", KeyEase::Stepped},
    {"InQuad", KeyEase::InQuad},
    {"OutQuad", KeyEase::OutQuad},
    {"InOutQuad", KeyEase::InOutQuad},
    {"InCubic", KeyEase::InCubic},
    {"OutCubic", KeyEase::OutCubic},
    {"InOutCubic", KeyEase::InOutCubic},
    {"InSine", KeyEase::InSine},
    {"OutSine", KeyEase::OutSine},
    {"InOutSine", KeyEase::InOutSine},
    {"InBack", KeyEase::InBack},
    {"OutBack", KeyEase::OutBack},
    {"InOutBack", KeyEase::InOutBack},
}};

float BezierAxis(float s, float p1, float p2) {
  const float u = 1 - s;
  return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
}

float InBack(float t) { return t * t * ((kBack + 1) * t - kBack); }

}  // namespace

Curve Curve::Bezier(float x1, float y1, float x2, float y2) {
  Curve c(KeyEase::Bezier);
  c.x1_ = x1, c.y1_ = y1, c.x2_ = x2, c.y2_ = y2;
  return c;
}

float Curve::Apply(float t) const {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease_) {
    case KeyEase::Linear:
      return t;
    case KeyEase::Stepped:
      return 0;
    // The named curves are the tweens' own, so a figure's keys and a tween of the same name move alike.
    case KeyEase::InQuad: return EaseValue(Ease::InQuad, t);
    case KeyEase::OutQuad: return EaseValue(Ease::OutQuad, t);
    case KeyEase::InOutQuad: return EaseValue(Ease::InOutQuad, t);
    case KeyEase::InCubic: return EaseValue(Ease::InCubic, t);
    case KeyEase::OutCubic: return EaseValue(Ease::OutCubic, t);
    case KeyEase::InOutCubic: return EaseValue(Ease::InOutCubic, t);
    case KeyEase::InSine: return EaseValue(Ease::InSine, t);
    case KeyEase::OutSine: return EaseValue(Ease::OutSine, t);
    case KeyEase::InOutSine: return EaseValue(Ease::InOutSine, t);
    case KeyEase::InBack: return EaseValue(Ease::InBack, t);
    case KeyEase::OutBack: return EaseValue(Ease::OutBack, t);
    // Rigs keep the narrower in-out back (the plain back on each half); the tweens' pulls further.
    case KeyEase::InOutBack:
      return t < 0.5f ? InBack(2 * t) / 2 : 1 - InBack(2 - 2 * t) / 2;
    case KeyEase::Bezier: {
      // x(s) rises monotonically because both x handles lie in 0..1, so bisection always finds s.
      float lo = 0, hi = 1, s = t;
      for (int i = 0; i < 24; ++i) {
        s = (lo + hi) / 2;
        if (BezierAxis(s, x1_, x2_) < t)
          lo = s;
        else
          hi = s;
      }
      return BezierAxis(s, y1_, y2_);
    }
  }
  return t;
}

bool Curve::FromName(std::string_view name, KeyEase& out) {
  for (auto& [n, e] : kNames)
    if (n == name) {
      out = e;
      return true;
    }
  return false;
}

std::string Curve::Names() {
  std::string all;
  for (auto& [n, e] : kNames) {
    if (!all.empty()) all += ", ";
    all += n;
  }
  return all + ", or [x1, y1, x2, y2] for a bezier";
}

}  // namespace eng
