// How a keyed value travels from one key to the next: straight, held until the next key, one of the named
// eases, or a cubic bezier drawn like a CSS timing function. Bezier handles may leave 0..1 in y, which gives
// anticipation and overshoot without extra keys.
#pragma once
#include <string>
#include <string_view>

namespace eng {

enum class Ease {
  Linear,
  Stepped,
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
  Bezier,
};

class Curve {
 public:
  Curve() = default;
  explicit Curve(Ease ease) : ease_(ease) {}
  // Handles (x1, y1) and (x2, y2) of a bezier from (0, 0) to (1, 1); x1 and x2 must lie in 0..1.
  static Curve Bezier(float x1, float y1, float x2, float y2);

  Ease GetEase() const { return ease_; }
  bool Stepped() const { return ease_ == Ease::Stepped; }
  // The eased fraction for a fraction `t` of the way between two keys (0..1).
  float Apply(float t) const;

  // Content names: "linear", "stepped", "in-quad", "out-back", ...; false for an unknown name.
  static bool FromName(std::string_view name, Ease& out);
  // Every content name, for messages.
  static std::string Names();

 private:
  Ease ease_ = Ease::Linear;
  float x1_ = 0, y1_ = 0, x2_ = 1, y2_ = 1;
};

}  // namespace eng
