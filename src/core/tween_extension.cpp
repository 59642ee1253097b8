/*
 * Starts move tweens under an id made of the object and the operation, after killing whatever runs
 * under that id. The two operations use different ids, so neither stops the other.
 */
#include "core/tween_extension.hpp"

#include <string>

#include "engine/scene/world.hpp"

namespace {
eng::Tween Started(eng::Tween t, const std::string& id, Snap snapping) {
  t.Id(id);
  if (snapping == Snap::WholeUnits) t.Snapping();
  return t;
}
}  // namespace

eng::Tween TweenExtension::DoLocalMoveAutoKill(eng::Object& target, eng::Vec3 endValue, float duration, Snap snapping) {
  auto& tweens = target.GetWorld().Get<eng::TweenSystem>();
  const std::string id = std::to_string(target.InstanceId()) + "DoLocalMove";
  // Has to come before Started gives the new tween this id, or the new move would be killed too.
  tweens.Kill(id);
  return Started(tweens.MoveLocal(target, endValue, duration), id, snapping);
}

eng::Tween TweenExtension::DoMoveAutoKill(eng::Object& target, eng::Vec3 endValue, float duration, Snap snapping) {
  auto& tweens = target.GetWorld().Get<eng::TweenSystem>();
  const std::string id = std::to_string(target.InstanceId()) + "DoMove";
  tweens.Kill(id);
  return Started(tweens.Move(target, endValue, duration), id, snapping);
}
