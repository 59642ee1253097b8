// Move tweens that first stop the move the same operation started on the same object, named by the object's
// instance id ("42DoLocalMove"). Levels chain a linear ease and speed-based timing onto the returned tween.
#pragma once
#include "engine/math/vec.hpp"
#include "engine/tween/tween.hpp"

namespace eng {
class Object;
}

enum class Snap { Off, WholeUnits };

struct TweenExtension {
  static eng::Tween DoLocalMoveAutoKill(eng::Object& target, eng::Vec3 endValue, float duration, Snap snapping = Snap::Off);
  static eng::Tween DoMoveAutoKill(eng::Object& target, eng::Vec3 endValue, float duration, Snap snapping = Snap::Off);
};
