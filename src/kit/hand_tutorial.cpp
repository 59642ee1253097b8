/*
 * Places a pointing hand and runs an endless routine that plays one tap after another. The holder
 * carries position and visibility, while the image carries colour, turn and scale, so the tap
 * never disturbs where the hand stands. Hiding stops the routine before it ends the running tap by
 * its id, so that no further tap follows.
 */
#include "kit/hand_tutorial.hpp"

#include "engine/assets/type_registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui_image.hpp"
#include "kit/content_fault.hpp"
#include "kit/game_links.hpp"

namespace {
const bool registered = eng::RegisterComponent<HandTutorial>("HandTutorial", [](auto& t) {
  t.Field("handControll", &HandTutorial::handControll);
  t.Field("handImage", &HandTutorial::handImage);
  t.Field("speedHandSwipe", &HandTutorial::speedHandSwipe);
  t.Operation("HideHand", &HandTutorial::HideHand);
});

constexpr const char* kTween = "HandHint";
}  // namespace

void HandTutorial::ShowHandClick(eng::Object& pointClick, eng::Vec2 offset) {
  eng::Object& hand = kit::Required(handControll, *this, "handControll");
  hand.SetActive(true);
  const float s = kit::ScreenScaler(GetWorld());
  const eng::Vec3 p = pointClick.Position();
  // Only the offset is shrunk, not the point: an offset of (100, -50) at a factor of 0.8 becomes
  // (80, -40).
  hand.SetPosition({p.x + offset.x * s, p.y + offset.y * s, 0});
  StartRoutine(Tapping());
}

void HandTutorial::HideHand() {
  StopAllRoutines();
  GetWorld().Get<eng::TweenSystem>().Complete(kTween, eng::Callbacks::Skip);
  if (handControll) handControll->SetActive(false);
}

eng::Routine HandTutorial::Tapping() {
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  for (;;) {
    eng::UiImage& image = kit::Required(handImage, *this, "handImage");
    eng::Object& o = image.GetObject();
    // Every pass starts from a transparent, upright, full-size hand, whatever state an interrupted
    // tap left behind.
    image.color = {1, 1, 1, 0};
    o.SetRotation(0);
    o.SetLocalScale({1, 1, 1});
    // The fade reads and writes through a handle, so if the image is gone the read gives 0 and the
    // write does nothing.
    const eng::Handle<eng::UiImage> h(image);
    auto fade = [&tweens, h, &image](float to) {
      return tweens
          .Fade([h] { return h ? h->color.a : 0.f; },
                [h](float a) {
                  if (h) h->color.a = a;
                },
                to, 0.2f)
          .Target(image)
          .Ease(eng::Ease::Linear);
    };
    eng::Sequence tap = tweens.Sequence();
    // Append starts a step after the one before, Join runs alongside it: fade in to 0.2 s, turn
    // and shrink to 0.4, back to 0.6, fade out to 0.8. The wait of 0.5 s after it completes the
    // 1.3 s.
    tap.Append(fade(1))
        .Append(tweens.Rotate(o, 30, 0.2f).Ease(eng::Ease::Linear))
        .Join(tweens.Scale(o, 0.9f, 0.2f).Ease(eng::Ease::Linear))
        .Append(tweens.Rotate(o, 0, 0.2f).Ease(eng::Ease::Linear))
        .Join(tweens.Scale(o, 1.f, 0.2f).Ease(eng::Ease::Linear))
        .Append(fade(0))
        .Id(kTween);
    co_await tap;
    co_await eng::Wait(0.5);
  }
}
