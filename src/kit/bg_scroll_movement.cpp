/*
 * Slides its object along one or both axes with a tween that repeats without end. Start finds the
 * sprite and calls PlayMovement, which measures it, works out the end point and starts a tween
 * under the id from TweenId. PauseMovement and ResumeMovement reach the tween through that same
 * id, so no tween handle is kept.
 */
#include "kit/bg_scroll_movement.hpp"

#include "engine/assets/type_registry.hpp"
#include "engine/draw/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "kit/content_fault.hpp"

namespace {
const bool registered = [] {
  using T = BGScrollMovement::TypeScroll;
  eng::EnumNames<T>::Set({{"Free", T::Free}, {"Horizontal", T::Horizontal}, {"Vertical", T::Vertical}});
  return eng::RegisterComponent<BGScrollMovement>("BGScrollMovement", [](auto& t) {
    t.Field("typeScroll", &BGScrollMovement::typeScroll);
    t.Field("speedMovement", &BGScrollMovement::speedMovement);
    t.Field("isScrollRight", &BGScrollMovement::isScrollRight);
    t.Field("callbackReplayScrollMovement", &BGScrollMovement::callbackReplayScrollMovement);
    t.Operation("PauseMovement", &BGScrollMovement::PauseMovement);
    t.Operation("ResumeMovement", &BGScrollMovement::ResumeMovement);
  });
}();
}  // namespace

std::string BGScrollMovement::TweenId() const {
  return "ScrollBG" + std::to_string(GetObject().InstanceId());
}

void BGScrollMovement::Start() {
  spriteRenderer = GetObject().GetInChildren<eng::SpriteRenderer>(true);
  PlayMovement(speedMovement, isScrollRight);
}

void BGScrollMovement::PlayMovement(float speed, bool scrollRight) {
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  const std::string id = TweenId();
  // The running scroll ends first; otherwise a restart would leave two tweens moving the same
  // object.
  tweens.Kill(id);
  const eng::SpriteRenderer& sprite = kit::Required(spriteRenderer, *this, "SpriteRenderer");
  const eng::Vec3 s = sprite.GetObject().LocalScale();
  // One factor scales both components of the size: the x scale for Horizontal, the y scale for
  // Vertical and Free.
  const float f = typeScroll == TypeScroll::Horizontal ? s.x : s.y;
  size = sprite.LocalSize() * f;
  const eng::Vec3 at = GetObject().LocalPosition();
  // From x 0, a sprite 20 wide at x scale 2 gives a size of 40 and an end at -20 when scrolling
  // right; at speed 5 that loop lasts 4 seconds.
  pointLocalScrollTo = at.xy() + size * (scrollRight ? -0.5f : 0.5f);
  eng::Object& o = GetObject();
  eng::Tween scroll;
  switch (typeScroll) {
    case TypeScroll::Vertical:
      scroll = tweens.MoveLocalY(o, pointLocalScrollTo.y, speed);
      break;
    case TypeScroll::Horizontal:
      scroll = tweens.MoveLocalX(o, pointLocalScrollTo.x, speed);
      break;
    case TypeScroll::Free:
      scroll = tweens.MoveLocal(o, {pointLocalScrollTo, 0}, speed);
      break;
  }
  // SpeedBased makes the third argument of the move a speed instead of a duration, and Restart
  // puts the object back at its starting point for the next loop.
  scroll.SpeedBased()
      .Ease(eng::Ease::Linear)
      .Loops(-1, eng::LoopType::Restart)
      .Id(id)
      .OnStepComplete([self = eng::Handle<BGScrollMovement>(this)] {
        if (self) self->callbackReplayScrollMovement.Invoke();
      });
}

void BGScrollMovement::PauseMovement() { GetWorld().Get<eng::TweenSystem>().Pause(TweenId()); }

void BGScrollMovement::ResumeMovement() { GetWorld().Get<eng::TweenSystem>().Play(TweenId()); }
