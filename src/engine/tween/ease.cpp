/*
 * Shapes a tween's progress with one of a fixed set of curves, and translates between curve values
 * and their text names. Most families are written once in their In form and turned into Out and
 * InOut by mirroring, while Bounce and Elastic start from their Out form. Progress at or beyond
 * either end is answered before a curve is chosen, so the formulas only deal with the inside of
 * the range. Nothing is stored between calls. The name table is indexed by the enum's numeric
 * value, so its order has to follow the enum.
 */
#include "engine/tween/ease.hpp"

#include <array>
#include <cmath>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Four parabolas of equal steepness meet at height 1, each shifted to its own low point. At t =
// 0.5 the second applies: t becomes about -0.045 and the result is about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The Elastic curves as a damped sine; `a` the amplitude, `p` the period, both as described in the header.
float ElasticOut(float t, float a, float p) {
  // The damped sine still has a small remainder at 1, so both ends are returned exactly.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // The phase shift makes the sine term -1 at t = 0, which the final + 1 cancels. It is chosen
  // before `a` is raised to 1, and amplitudes up to 1 take the quarter period, so asin never
  // receives a value above 1.
  const float s = a <= 1 ? p / 4 : p / (2 * kPi) * std::asin(1 / a);
  a = std::max(a, 1.f);
  return a * std::pow(2.f, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}

float Power(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

// In, Out and InOut versions of a curve given by its In form.
template <class In>
float Out(In in, float t) {
  // Turns the curve half a turn about its middle: quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
  return 1 - in(1 - t);
}
template <class In>
float InOut(In in, float t) {
  // Each half runs the whole In curve at half height, the second mirrored. Quad gives 0.125 at
  // 0.25 and 0.875 at 0.75, and the halves meet at 0.5.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};
// Catches a missing or extra name, but not two names in the wrong order.
static_assert(kNames.size() == size_t(Ease::InOutBounce) + 1);

}  // namespace

float EaseValue(Ease ease, float t, EaseShape shape) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
  const auto quad = [](float x) { return Power(x, 2); };
  const auto cubic = [](float x) { return Power(x, 3); };
  const auto quart = [](float x) { return Power(x, 4); };
  const auto quint = [](float x) { return Power(x, 5); };
  const auto expo = [](float x) { return x <= 0 ? 0.f : std::pow(2.f, 10 * (x - 1)); };
  const auto circ = [](float x) { return 1 - std::sqrt(std::max(0.f, 1 - x * x)); };
  const float s = shape.overshoot;
  // Negative while x is below s / (s + 1), about 0.63 for the default overshoot; that dip is the
  // pull back.
  const auto back = [s](float x) { return x * x * ((s + 1) * x - s); };
  // The usual InOut form of Back pulls a little further than In and Out.
  const auto backWide = [s](float x) {
    const float w = s * 1.525f;
    return x * x * ((w + 1) * x - w);
  };
  const auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return sine(t);
    case Ease::OutSine:
      return Out(sine, t);
    case Ease::InOutSine:
      return InOut(sine, t);
    case Ease::InQuad:
      return quad(t);
    case Ease::OutQuad:
      return Out(quad, t);
    case Ease::InOutQuad:
      return InOut(quad, t);
    case Ease::InCubic:
      return cubic(t);
    case Ease::OutCubic:
      return Out(cubic, t);
    case Ease::InOutCubic:
      return InOut(cubic, t);
    case Ease::InQuart:
      return quart(t);
    case Ease::OutQuart:
      return Out(quart, t);
    case Ease::InOutQuart:
      return InOut(quart, t);
    case Ease::InQuint:
      return quint(t);
    case Ease::OutQuint:
      return Out(quint, t);
    case Ease::InOutQuint:
      return InOut(quint, t);
    case Ease::InExpo:
      return expo(t);
    case Ease::OutExpo:
      return Out(expo, t);
    case Ease::InOutExpo:
      return InOut(expo, t);
    case Ease::InCirc:
      return circ(t);
    case Ease::OutCirc:
      return Out(circ, t);
    case Ease::InOutCirc:
      return InOut(circ, t);
    case Ease::InBack:
      return back(t);
    case Ease::OutBack:
      return Out(back, t);
    case Ease::InOutBack:
      return InOut(backWide, t);
    case Ease::InElastic:
      return 1 - ElasticOut(1 - t, shape.amplitude, shape.period > 0 ? shape.period : 0.3f);
    case Ease::OutElastic:
      return ElasticOut(t, shape.amplitude, shape.period > 0 ? shape.period : 0.3f);
    case Ease::InOutElastic: {
      const float p = shape.period > 0 ? shape.period : 0.45f;
      // ElasticOut is already an Out form, so the halves are built here without InOut: first the
      // mirrored curve, then the plain one. Both give 0.5 at the middle.
      return t < 0.5f ? (1 - ElasticOut(1 - 2 * t, shape.amplitude, p)) / 2
                      : (1 + ElasticOut(2 * t - 1, shape.amplitude, p)) / 2;
    }
    case Ease::InBounce:
      return bounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(bounce, t);
  }
  // Reached only by a value outside the enum, which then eases linearly.
  return t;
}

// Matches the exact spelling, including case, and leaves `out` untouched when nothing matches.
bool EaseFromName(std::string_view name, Ease& out) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) {
      out = Ease(i);
      return true;
    }
  return false;
}

std::string_view EaseName(Ease ease) {
  const size_t i = size_t(ease);
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}

}  // namespace eng
