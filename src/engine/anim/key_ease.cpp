#include "engine/anim/key_ease.hpp"

#include <array>
#include <cmath>
#include <utility>

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;

float BounceOut(float t) {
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

constexpr std::array<std::pair<std::string_view, ClipEase>, 16> kNames{{
    {"step", ClipEase::Step},
    {"linear", ClipEase::Linear},
    {"inQuad", ClipEase::InQuad},
    {"outQuad", ClipEase::OutQuad},
    {"inOutQuad", ClipEase::InOutQuad},
    {"inCubic", ClipEase::InCubic},
    {"outCubic", ClipEase::OutCubic},
    {"inOutCubic", ClipEase::InOutCubic},
    {"inSine", ClipEase::InSine},
    {"outSine", ClipEase::OutSine},
    {"inOutSine", ClipEase::InOutSine},
    {"inBack", ClipEase::InBack},
    {"outBack", ClipEase::OutBack},
    {"inOutBack", ClipEase::InOutBack},
    {"outElastic", ClipEase::OutElastic},
    {"outBounce", ClipEase::OutBounce},
}};

}  // namespace

float ApplyEase(ClipEase ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case ClipEase::Step:
      return 0;
    case ClipEase::Linear:
      return t;
    case ClipEase::InQuad:
      return t * t;
    case ClipEase::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case ClipEase::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case ClipEase::InCubic:
      return t * t * t;
    case ClipEase::OutCubic:
      return 1 - std::pow(1 - t, 3.f);
    case ClipEase::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.f) / 2;
    case ClipEase::InSine:
      return 1 - std::cos(t * kPi / 2);
    case ClipEase::OutSine:
      return std::sin(t * kPi / 2);
    case ClipEase::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case ClipEase::InBack:
      return (kBack + 1) * t * t * t - kBack * t * t;
    case ClipEase::OutBack: {
      const float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case ClipEase::InOutBack: {
      constexpr float c = kBack * 1.525f;
      return t < 0.5f ? (std::pow(2 * t, 2.f) * ((c + 1) * 2 * t - c)) / 2
                      : (std::pow(2 * t - 2, 2.f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case ClipEase::OutElastic:
      return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case ClipEase::OutBounce:
      return BounceOut(t);
  }
  return t;
}

std::optional<ClipEase> KeyEaseByName(std::string_view name) {
  for (const auto& [n, e] : kNames)
    if (n == name) return e;
  return std::nullopt;
}

std::string_view KeyEaseNames() {
  return "step, linear, inQuad, outQuad, inOutQuad, inCubic, outCubic, inOutCubic, inSine, outSine, "
         "inOutSine, "
         "inBack, outBack, inOutBack, outElastic, outBounce";
}

}  // namespace eng
