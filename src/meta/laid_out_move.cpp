#include "meta/laid_out_move.hpp"

#include "engine/scene/object.hpp"
#include "engine/ui/rect_transform.hpp"

namespace laid_out {
namespace {

// Sets one local axis: through the anchored position when the layout owns the object's place.
void SetLocalAxis(const eng::Handle<eng::Object>& handle, int axis, float value) {
  eng::Object* object = handle.get();
  if (!object) return;
  eng::Vec3 local = object->LocalPosition();
  if (auto* rt = object->Get<eng::RectTransform>()) {
    // The layout puts the object at (anchor point + anchored position); keep the anchor point.
    const float now = axis == 0 ? local.x : local.y;
    float& anchored = axis == 0 ? rt->anchoredPosition.x : rt->anchoredPosition.y;
    anchored += value - now;
    rt->Replace();
    return;
  }
  (axis == 0 ? local.x : local.y) = value;
  object->SetLocalPosition(local);
}

float LocalAxis(const eng::Handle<eng::Object>& handle, int axis) {
  const eng::Object* object = handle.get();
  if (!object) return 0;
  return axis == 0 ? object->LocalPosition().x : object->LocalPosition().y;
}

// A world coordinate on one axis, kept as the object's parent sees it at the start of the tween.
eng::Tween MoveWorldAxis(eng::TweenSystem& tweens, eng::Object& object, int axis, float to, float duration) {
  const eng::Handle<eng::Object> handle(object);
  auto world = [handle, axis] {
    const eng::Object* o = handle.get();
    if (!o) return 0.f;
    const eng::Vec3 p = o->Position();
    return axis == 0 ? p.x : p.y;
  };
  return tweens
      .To<float>(
          world,
          [handle, axis](float v) {
            eng::Object* o = handle.get();
            if (!o) return;
            eng::Vec3 p = o->Position();
            (axis == 0 ? p.x : p.y) = v;
            const eng::Vec2 local = o->Parent() ? o->Parent()->InverseTransformPoint(p.xy()) : p.xy();
            SetLocalAxis(handle, 0, local.x);
            SetLocalAxis(handle, 1, local.y);
          },
          to, duration)
      .Target(object);
}

}  // namespace

eng::Tween MoveLocalX(eng::TweenSystem& tweens, eng::Object& object, float x, float duration) {
  const eng::Handle<eng::Object> handle(object);
  return tweens
      .To<float>([handle] { return LocalAxis(handle, 0); }, [handle](float v) { SetLocalAxis(handle, 0, v); },
                 x, duration)
      .Target(object);
}

eng::Tween MoveLocalY(eng::TweenSystem& tweens, eng::Object& object, float y, float duration) {
  const eng::Handle<eng::Object> handle(object);
  return tweens
      .To<float>([handle] { return LocalAxis(handle, 1); }, [handle](float v) { SetLocalAxis(handle, 1, v); },
                 y, duration)
      .Target(object);
}

eng::Tween Move(eng::TweenSystem& tweens, eng::Object& object, eng::Vec2 to, float duration) {
  const eng::Handle<eng::Object> handle(object);
  return tweens
      .To<eng::Vec2>(
          [handle] {
            const eng::Object* o = handle.get();
            return o ? o->Position().xy() : eng::Vec2{};
          },
          [handle](eng::Vec2 v) {
            if (eng::Object* o = handle.get()) SetPosition(*o, v);
          },
          to, duration)
      .Target(object);
}

eng::Tween MoveX(eng::TweenSystem& tweens, eng::Object& object, float to, float duration) {
  return MoveWorldAxis(tweens, object, 0, to, duration);
}

eng::Tween MoveY(eng::TweenSystem& tweens, eng::Object& object, float to, float duration) {
  return MoveWorldAxis(tweens, object, 1, to, duration);
}

void SetLocalX(eng::Object& object, float x) { SetLocalAxis(eng::Handle<eng::Object>(object), 0, x); }

void SetLocalY(eng::Object& object, float y) { SetLocalAxis(eng::Handle<eng::Object>(object), 1, y); }

void SetPosition(eng::Object& object, eng::Vec2 world) {
  const eng::Vec2 local = object.Parent() ? object.Parent()->InverseTransformPoint(world) : world;
  const eng::Handle<eng::Object> handle(object);
  SetLocalAxis(handle, 0, local.x);
  SetLocalAxis(handle, 1, local.y);
}

}  // namespace laid_out
