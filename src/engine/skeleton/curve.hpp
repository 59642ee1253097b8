// How a keyed value travels from one key to the next: straight, held until the next key, one of the named
// eases, or a cubic bezier drawn like a CSS timing function. Bezier handles may leave 0..1 in y, which gives
// anticipation and overshoot without extra keys. The named eases carry the names tweens use in content.
#pragma once
#include <string>
#include <string_view>

namespace eng {

enum class KeyEase {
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
  explicit Curve(KeyEase ease) : ease_(ease) {}
  // Handles (x1, y1) and (x2, y2) of a bezier from (0, 0) to (1, 1); x1 and x2 must lie in 0..1.
  static Curve Bezier(float x1, float y1, float x2, float y2);

  KeyEase GetEase() const { return ease_; }
  bool Stepped() const { return ease_ == KeyEase::Stepped; }
  // The eased fraction for a fraction `t` of the way between two keys (0..1).
  float Apply(float t) const;

  // Content names: "Linear", "Stepped", "InQuad", "OutBack", ...; false for an unknown name.
  static bool FromName(std::string_view name, KeyEase& out);
  // Every content name, for messages.
  static std::string Names();

 private:
  KeyEase ease_ = KeyEase::Linear;
  float x1_ = 0, y1_ = 0, x2_ = 1, y2_ = 1;
};

}  // namespace eng
