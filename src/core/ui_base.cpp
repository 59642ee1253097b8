/*
 * Opens and closes a screen by playing an animator state and timing its end with a tween sequence.
 * Show and Hide raise the flags, play the state and schedule CallShowed or CallHided, which lower
 * the flags again. The same flags turn away repeated calls while a motion runs.
 */
#include "core/ui_base.hpp"

#include "engine/assets/type_registry.hpp"
#include "engine/log/trace.hpp"
#include "engine/tween/tween.hpp"

namespace {
const bool registered = eng::RegisterComponent<UIBase>("UIBase", [](auto& t) { t.Field("animator", &UIBase::animator); });
}  // namespace

float AnimatorExtension::LengAnimation(const eng::Animator* animator, const std::string& name) {
  return animator && animator->HasClip(name) ? animator->ClipLength(name) : 0.f;
}

void UIBase::Awake() {
  instanceId = GetObject().InstanceId();
  // An animator bound in content wins; the object's own is only the fallback.
  if (!animator) animator = GetObject().Get<eng::Animator>();
}

bool UIBase::RealTime() const {
  return animator && animator->UpdateMode() == eng::AnimatorUpdateMode::Unscaled;
}

void UIBase::Show() {
  // isOpenning stays true until CallHided, so a Show during the hide animation is ignored, not
  // queued.
  if (isOpenning || isOpenRunning) return;
  isOpenRunning = true;
  isOpenning = true;
  eng::Trace::Emit("screen", GetObject().Name(), {{"action", "show"}});
  if (animator) animator->PlayState("Show", 0, 0);
  const float length = AnimatorExtension::LengAnimation(animator.get(), "Show");
  auto seq = GetWorld().Get<eng::TweenSystem>().Sequence();
  // The sequence can outlast the screen, so the callback holds a handle and checks it.
  seq.AppendInterval(length).AppendCallback([self = eng::Handle<UIBase>(this)] {
    if (self) self->CallShowed();
  });
  // The timer must run on the animator's clock; on game time a paused game would hold back the
  // callback after the clip has ended.
  if (RealTime()) seq.RealTime();
}

void UIBase::Hide() {
  if (!isOpenning || isHideRunning) return;
  isHideRunning = true;
  eng::Trace::Emit("screen", GetObject().Name(), {{"action", "hide"}});
  if (animator) animator->PlayState("Hide", 0, 0);
  const float length = AnimatorExtension::LengAnimation(animator.get(), "Hide");
  auto seq = GetWorld().Get<eng::TweenSystem>().Sequence();
  // Ends 0.1 s after the clip: a 0.5 s clip calls CallHided at 0.6 s.
  seq.AppendInterval(length + 0.1f).AppendCallback([self = eng::Handle<UIBase>(this)] {
    if (self) self->CallHided();
  });
  seq.Id("Hide" + std::to_string(instanceId));
  if (RealTime()) seq.RealTime();
}

void UIBase::CallShowed() { isOpenRunning = false; }

void UIBase::CallHided() {
  isHideRunning = false;
  isOpenning = false;
}

// Plays a state outside Show and Hide: opening marks the screen open at once, closing clears the
// mark 0.1 s after the clip. Neither CallShowed nor CallHided runs.
float UIBase::RunAnim(const std::string& name, bool isOpen) {
  if (isOpen) isOpenning = true;
  if (animator) animator->PlayState(name);
  const float length = AnimatorExtension::LengAnimation(animator.get(), name);
  if (!isOpen) {
    auto seq = GetWorld().Get<eng::TweenSystem>().Sequence();
    seq.AppendInterval(length + 0.1f).AppendCallback([self = eng::Handle<UIBase>(this)] {
      if (self) self->isOpenning = false;
    });
    if (RealTime()) seq.RealTime();
  }
  return length;
}

float UIBase::GetLengAnimation(const std::string& nameAnim) const {
  return AnimatorExtension::LengAnimation(animator.get(), nameAnim);
}
