/*
 * Moves an object after its target in LateUpdate, working out the place anew from the target's
 * position plus offset. Start may first add the gap between the two to offset. Without a target
 * both steps do nothing, and a target given after Start gets no measured gap.
 */
#include "core/follow_target.hpp"

#include "core/string_extension.hpp"
#include "engine/assets/type_registry.hpp"

namespace {
const bool registeredEnum = eng::EnumNames<TypeFollowTarget>::Set({{"XYZ", TypeFollowTarget::XYZ},
                                                                   {"XY", TypeFollowTarget::XY},
                                                                   {"X", TypeFollowTarget::X},
                                                                   {"Y", TypeFollowTarget::Y},
                                                                   {"Z", TypeFollowTarget::Z}});
const bool registered = eng::RegisterComponent<FollowTarget>("FollowTarget", [](auto& t) {
  t.Field("targetObject", &FollowTarget::targetObject);
  t.Field("typeFollowTarget", &FollowTarget::typeFollowTarget);
  t.Field("offset", &FollowTarget::offset);
  t.Field("hasOffsetBegin", &FollowTarget::hasOffsetBegin);
  t.Field("isFollowWithDicemal", &FollowTarget::isFollowWithDicemal);
});
const bool registeredNothing = eng::RegisterComponent<TestCompression>("TestCompression", [](auto&) {});
}  // namespace

void FollowTarget::Start() {
  if (hasOffsetBegin && targetObject) {
    // With the follower at x 5, the target at 3 and a preset offset of 1, d is 2 and offset
    // becomes 3, so the first update puts the follower at 6.
    const eng::Vec3 d = GetObject().Position() - targetObject->Position();
    offset = offset + d;
    offsetBegin = d;
  }
}

void FollowTarget::LateUpdate(float) {
  if (!targetObject) return;
  const eng::Vec3 t = targetObject->Position(), m = GetObject().Position(), o = offset;
  switch (typeFollowTarget) {
    case TypeFollowTarget::XYZ: pointFollow = t + o; break;
    // Axes that are not followed keep the object's own value from m.
    case TypeFollowTarget::XY: pointFollow = {t.x + o.x, t.y + o.y, m.z}; break;
    case TypeFollowTarget::X: pointFollow = {t.x + o.x, m.y, m.z}; break;
    case TypeFollowTarget::Y:
    case TypeFollowTarget::Z: pointFollow = {m.x, t.y + o.y, m.z}; break;
  }
  // Runs on all three axes, so the object's own values kept above pass through it too.
  if (isFollowWithDicemal)
    pointFollow = {NumberExtension::GetDecimalNumber(pointFollow.x), NumberExtension::GetDecimalNumber(pointFollow.y),
                   NumberExtension::GetDecimalNumber(pointFollow.z)};
  GetObject().SetPosition(pointFollow);
}
