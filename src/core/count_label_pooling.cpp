/*
 * Shows pooled count labels and animates them. The flights share one path: Prepare takes a label
 * from the pool and fills it in, the tween system moves or scales it, and the closure built by
 * Finish runs when the tween completes. ShowEffect uses no tween and hides its label from a
 * coroutine. When the pool yields no label, nothing is shown and the callback is dropped uncalled.
 * Labels are held by handle until the end, because they may be gone by then.
 */
#include "core/count_label_pooling.hpp"

#include "engine/assets/type_registry.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_metrics.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/ui/ui_text.hpp"

namespace {
const bool registered = eng::RegisterComponent<CountLabelPooling>("CountLabelPooling", [](auto& t) {
  t.Field("pooling", &CountLabelPooling::pooling);
  t.Field("durationActive", &CountLabelPooling::durationActive);
});
}  // namespace

// Places the label at z 0 and writes the count, so 5 becomes "x5". A null icon leaves the picture
// as it was, and a label without an image or text child is used without that part.
eng::RectTransform* CountLabelPooling::Prepare(eng::Vec2 showPos, int val, const std::string* icon) {
  eng::RectTransform* label = GetObjectInPooling();
  if (!label) return nullptr;
  label->GetObject().SetPosition({showPos.x, showPos.y, 0});
  if (icon)
    if (auto* image = label->GetObject().GetInChildren<eng::UiImage>(true)) {
      image->picture = *icon;
      // Without the resize the new icon would be drawn in the previous icon's rect; when no size
      // is known, the old sizeDelta stays.
      auto* ui = GetWorld().Find<eng::UiSystem>();
      if (auto* rect = image->GetObject().Get<eng::RectTransform>(); rect && ui)
        if (auto size = ui->Metrics().PictureSize(*icon)) rect->sizeDelta = *size;
    }
  if (auto* text = label->GetObject().GetInChildren<eng::UiText>(true)) text->text = "x" + std::to_string(val);
  return label;
}

// An empty stateActive calls the callback first and hides the label last, so it ends hidden
// whatever the callback did to it. A given value is applied before the callback, which may then
// change the label's state itself.
std::function<void()> CountLabelPooling::Finish(eng::Handle<eng::RectTransform> label, Callback callback,
                                                std::optional<bool> stateActive) {
  return [label, callback = std::move(callback), stateActive] {
    if (stateActive) {  // the label's state first, then the caller
      if (label) label->GetObject().SetActive(*stateActive);
      if (callback) callback();
      return;
    }
    if (callback) callback();
    if (label) label->GetObject().SetActive(false);
  };
}

// The handle is taken by value, so the coroutine keeps its own copy through the wait and can test
// it afterwards.
eng::Routine CountLabelPooling::HandleHide(eng::Handle<eng::RectTransform> label) {
  co_await eng::Wait(durationActive);
  if (label) label->GetObject().SetActive(false);
}

void CountLabelPooling::ShowEffect(eng::Vec2 point, int val) {
  if (auto* label = Prepare(point, val, nullptr)) StartRoutine(HandleHide(label));
}

void CountLabelPooling::MoveEffectTo(eng::Vec2 showPos, eng::Vec2 target, int val, Callback callback, float dur) {
  auto* label = Prepare(showPos, val, nullptr);
  if (!label) return;
  GetWorld().Get<eng::TweenSystem>().Move(label->GetObject(), {target.x, target.y, 0}, dur).OnComplete(
      Finish(label, std::move(callback), std::nullopt));
}

void CountLabelPooling::MoveEffectTo(eng::Vec2 showPos, eng::Vec2 target, int val, const std::string& icon,
                                     Callback callback, float dur, eng::Ease ease) {
  auto* label = Prepare(showPos, val, &icon);
  if (!label) return;
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  tweens.Sequence()
      .Append(tweens.Move(label->GetObject(), {target.x, target.y, 0}, dur).Ease(ease))
      .OnComplete(Finish(label, std::move(callback), std::nullopt));
}

void CountLabelPooling::MoveEffectToOld(eng::Vec2 showPos, eng::Vec2 target, int val, const std::string& icon,
                                        Callback callback, float dur, eng::Ease) {
  auto* label = Prepare(showPos, val, &icon);
  if (!label) return;
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  // Each axis has its own easing, which bends the path. Halfway through dur, InQuad has covered
  // 0.25 of the way and OutQuad 0.75, so a flight from (0, 0) to (100, 100) is at (75, 25).
  tweens.MoveY(label->GetObject(), target.y, dur).Ease(eng::Ease::InQuad);
  // Both tweens last dur, so hanging Finish on this one alone runs it once, at the end.
  tweens.MoveX(label->GetObject(), target.x, dur)
      .Ease(eng::Ease::OutQuad)
      .OnComplete(Finish(label, std::move(callback), std::nullopt));
}

eng::RectTransform* CountLabelPooling::MoveEffectToAndReturn(eng::Vec2 showPos, eng::Vec2 target, int val,
                                                             const std::string& icon, Callback callback, float dur,
                                                             bool stateActive) {
  // With hasScale false the last two arguments are not read: the label grows from 1 to 1.3.
  return MoveEffectToAndReturnAndScale(showPos, target, val, icon, std::move(callback), dur, stateActive, false, 1,
                                       1.3f);
}

eng::RectTransform* CountLabelPooling::MoveEffectToAndReturnAndScale(eng::Vec2 showPos, eng::Vec2 target, int val,
                                                                     const std::string& icon, Callback callback,
                                                                     float dur, bool stateActive, bool hasScale,
                                                                     float scaleShow, float scaleTarget) {
  auto* label = Prepare(showPos, val, &icon);
  if (!label) return nullptr;
  eng::Object& o = label->GetObject();
  const float start = hasScale ? scaleShow : 1.f;
  // The start scale is set outright, because a pooled label may still have the scale its last
  // flight ended with.
  o.SetLocalScale({start, start, start});
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  tweens.Scale(o, hasScale ? scaleTarget : 1.3f, dur).Ease(eng::Ease::OutSine);
  tweens.Move(o, {target.x, target.y, 0}, dur)
      .Ease(eng::Ease::InSine)
      .OnComplete(Finish(label, std::move(callback), stateActive));
  return label;
}

eng::RectTransform* CountLabelPooling::MoveEffectToCenterToAndReturn(eng::Vec2 showPos, eng::Vec2 target, int val,
                                                                     const std::string& icon, Callback callback,
                                                                     float dur, bool stateActive) {
  auto* label = Prepare(showPos, val, &icon);
  if (!label) return nullptr;
  eng::Object& o = label->GetObject();
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  // The legs take dur / 2 each and the pause comes on top: with dur 1 the label reaches the origin
  // at 0.5 s, rests until 0.8 s and arrives at 1.3 s. Join runs the growth alongside the first
  // leg.
  tweens.Sequence()
      .Append(tweens.Move(o, {0, 0, 0}, dur / 2).Ease(eng::Ease::InSine))
      .Join(tweens.Scale(o, 1.3f, dur / 2).Ease(eng::Ease::OutSine))
      .AppendInterval(0.3f)
      .Append(tweens.Move(o, {target.x, target.y, 0}, dur / 2).Ease(eng::Ease::InSine))
      .OnComplete(Finish(label, std::move(callback), stateActive));
  return label;
}

eng::RectTransform* CountLabelPooling::MoveEffectToCenterToAndReturnNew(eng::Vec2 showPos, eng::Vec2 target, int val,
                                                                        const std::string& icon, Callback callback,
                                                                        float dur, bool stateActive) {
  auto* label = Prepare(showPos, val, &icon);
  if (!label) return nullptr;
  eng::Object& o = label->GetObject();
  o.SetLocalScale({0.4f, 0.4f, 0.4f});
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  // Same timing as the flight above, but a second Join shrinks the label on the last leg, from 1.3
  // back to the 0.4 it started with.
  tweens.Sequence()
      .Append(tweens.Move(o, {0, 0, 0}, dur / 2).Ease(eng::Ease::InSine))
      .Join(tweens.Scale(o, 1.3f, dur / 2).Ease(eng::Ease::OutSine))
      .AppendInterval(0.3f)
      .Append(tweens.Move(o, {target.x, target.y, 0}, dur / 2).Ease(eng::Ease::InSine))
      .Join(tweens.Scale(o, 0.4f, dur / 2).Ease(eng::Ease::InSine))
      .OnComplete(Finish(label, std::move(callback), stateActive));
  return label;
}
