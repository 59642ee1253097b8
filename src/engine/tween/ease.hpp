// Easing curves: how a tween's progress (0 at its start, 1 at its end) is shaped over its time. Shared by
// tweens and by anything else that eases a key, and named so that content can choose one by text.
#pragma once
#include <string_view>

namespace eng {

// clang-format off
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The shape parameters of the curves that have one. `overshoot` is how far Back curves pull past their ends.
// Elastic curves swing out to `amplitude` (values below 1 count as 1) with wobbles `period` long, as a
// fraction of the whole (0 picks the usual period of the curve).
struct EaseShape {
  float overshoot = 1.70158f;
  float amplitude = 1;
  float period = 0;
};

// The eased progress at `t` (0..1). Every curve gives 0 at 0 and 1 at 1; Back and Elastic leave 0..1 in
// between.
float EaseValue(Ease ease, float t, EaseShape shape = {});

// Content names are the enumerator names ("OutQuad"). Unknown names return false.
bool EaseFromName(std::string_view name, Ease& out);
std::string_view EaseName(Ease ease);

}  // namespace eng
