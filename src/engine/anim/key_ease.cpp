/*
 * Maps the ease names used in content to ClipEase values and evaluates them. Names are looked up
 * in one table when a controller is read; ApplyEase then works on the enum alone and hands the
 * curved shapes to the tween code. A new ease has to be added to the enum, the table, the switch
 * and the list of names.
 */
#include "engine/anim/key_ease.hpp"

#include <array>
#include <utility>

#include "engine/tween/ease.hpp"

namespace eng {

namespace {

// The size is written out and must match the entries. Too many do not compile; too few would leave
// an entry with an empty name that maps to Step, the first enumerator.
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

// The curves are the tweens' own, so a screen's keys and a tween with the same name move alike.
float ApplyEase(ClipEase ease, float t) {
  // Both ends are fixed before a curve is chosen, so each ease starts at exactly 0 and lands on
  // exactly 1, including those that overshoot between.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    // Holds the start value for the whole segment: 0.99 still gives 0, and the jump comes at 1
    // through the check above.
    case ClipEase::Step: return 0;
    case ClipEase::Linear: return t;
    case ClipEase::InQuad: return EaseValue(Ease::InQuad, t);
    case ClipEase::OutQuad: return EaseValue(Ease::OutQuad, t);
    case ClipEase::InOutQuad: return EaseValue(Ease::InOutQuad, t);
    case ClipEase::InCubic: return EaseValue(Ease::InCubic, t);
    case ClipEase::OutCubic: return EaseValue(Ease::OutCubic, t);
    case ClipEase::InOutCubic: return EaseValue(Ease::InOutCubic, t);
    case ClipEase::InSine: return EaseValue(Ease::InSine, t);
    case ClipEase::OutSine: return EaseValue(Ease::OutSine, t);
    case ClipEase::InOutSine: return EaseValue(Ease::InOutSine, t);
    case ClipEase::InBack: return EaseValue(Ease::InBack, t);
    case ClipEase::OutBack: return EaseValue(Ease::OutBack, t);
    case ClipEase::InOutBack: return EaseValue(Ease::InOutBack, t);
    case ClipEase::OutElastic: return EaseValue(Ease::OutElastic, t);
    case ClipEase::OutBounce: return EaseValue(Ease::OutBounce, t);
  }
  return t;
}

// The match is exact and case-sensitive: "outQuad" is found, "OutQuad" is not.
std::optional<ClipEase> KeyEaseByName(std::string_view name) {
  for (const auto& [n, e] : kNames)
    if (n == name) return e;
  return std::nullopt;
}

// Written by hand, so it has to be kept in step with kNames.
std::string_view KeyEaseNames() {
  return "step, linear, inQuad, outQuad, inOutQuad, inCubic, outCubic, inOutCubic, inSine, outSine, "
         "inOutSine, "
         "inBack, outBack, inOutBack, outElastic, outBounce";
}

}  // namespace eng
