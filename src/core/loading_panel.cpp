/*
 * Drives the bar from one float, numberProcess, which two linear tweens move from 0 up to the
 * duration while their updates turn it into label text and fill. ShowLoading resets the shared
 * flags and callbacks, then starts one routine for the tweens and one for the label's dots. The
 * first routine advances by polling those flags, which ResumeLoad and the second tween's
 * completion change.
 */
#include "core/loading_panel.hpp"

#include <cmath>

#include "engine/assets/type_registry.hpp"
#include "engine/tween/tween.hpp"

namespace {
const bool registered = eng::RegisterComponent<LoadingPanel>("LoadingPanel", [](auto& t) {
  t.template Base<UIBase>();
  t.Field("textValue", &LoadingPanel::textValue);
  t.Field("imageProgress", &LoadingPanel::imageProgress);
  t.Field("textLoading", &LoadingPanel::textLoading);
  t.Field("timeNextTextLoading", &LoadingPanel::timeNextTextLoading);
  t.Field("timePercentTargetSet", &LoadingPanel::timePercentTargetSet);
  t.Field("timePercentTarget100", &LoadingPanel::timePercentTarget100);
});
}  // namespace

void LoadingPanel::Awake() {
  // A second copy returns before the base set-up and leaves the instance handle pointing at the
  // first.
  if (instance && instance.get() != this) {
    GetWorld().Destroy(GetObject());
    return;
  }
  instance = this;
  UIBase::Awake();
}

int LoadingPanel::Percent(float process, float durationLoad) {
  // With a duration of 2, a position of 1.2 gives 60; 0.25 gives 12.5, which rounds to 12, while
  // 0.75 gives 37.5 and rounds to 38.
  const double p = std::nearbyint(double(process) / double(durationLoad) * 100.0);
  return int(std::min(p, 100.0));
}

void LoadingPanel::ShowProgress(float durationLoad) {
  const int percent = Percent(numberProcess, durationLoad);
  if (textValue) textValue->text = std::to_string(percent) + "%";
  if (imageProgress) imageProgress->fillAmount = float(percent) / 100.f;
}

void LoadingPanel::ShowLoading(float durationLoad, int percentLoad, Callback canShow, bool pauseWhenShowTarget,
                               Callback endLoading) {
  isPauseWhenShowTarget = pauseWhenShowTarget;
  // Percent divides by the duration, so for zero only canShow runs, with no panel, tween or
  // endLoading.
  if (durationLoad == 0) {
    if (canShow) canShow();
    return;
  }
  Show();
  eventCalled = false;
  // Must be cleared before the routine starts: left true by an earlier run, it would end the final
  // wait at once.
  waitedLast = false;
  callCanShow = std::move(canShow);
  callEndLoading = std::move(endLoading);
  numberProcess = 0;
  StartRoutine(LoadingHanlder(durationLoad, percentLoad));
  StartRoutine(HanldeShowTextLoading());
}

eng::Routine LoadingPanel::LoadingHanlder(float durationLoad, int percentLoad) {
  if (textValue) textValue->text = "0%";
  if (imageProgress) imageProgress->fillAmount = 0;
  percentLoad = std::max(percentLoad, 10);
  auto& tweens = GetWorld().Get<eng::TweenSystem>();
  const eng::Handle<LoadingPanel> self(this);
  auto get = [self] { return self ? self->numberProcess : 0.f; };
  auto set = [self](float v) {
    if (self) self->numberProcess = v;
  };
  // With duration 2, target 60 and the default timings, this moves to 1.2 in 1.2 s; the second
  // tween covers the rest in 0.6 s.
  tweens.To<float>(get, set, float(percentLoad) / 100.f * durationLoad, timePercentTargetSet / 100.f * durationLoad)
      .Ease(eng::Ease::Linear)
      .Target(*this)
      .OnUpdate([self, durationLoad] {
        if (self) self->ShowProgress(durationLoad);
      })
      .OnComplete([self] {
        if (!self) return;
        self->eventCalled = true;
        if (self->callCanShow) self->callCanShow();
      });
  // As designed, this waits for the release only, not for the first phase; the release comes after it.
  co_await eng::WaitUntil([this] { return !isPauseWhenShowTarget; });
  tweens.To<float>(get, set, durationLoad, timePercentTarget100 / 100.f * durationLoad)
      .Ease(eng::Ease::Linear)
      .Target(*this)
      .OnUpdate([self, durationLoad] {
        if (self) self->ShowProgress(durationLoad);
      })
      .OnComplete([self] {
        if (self) self->waitedLast = true;
      });
  co_await eng::WaitUntil([this] { return waitedLast; });
  if (callEndLoading) callEndLoading();
  Hide();
}

eng::Routine LoadingPanel::HanldeShowTextLoading() {
  while (textLoading) {
    std::string text = textLoadingValue;
    // Shows "Loading" with zero to three dots, then starts again. The label is tested again after
    // each wait because it may vanish meanwhile.
    for (int dots = 0; dots < 4 && textLoading; ++dots) {
      textLoading->text = text;
      co_await eng::WaitRealtime(timeNextTextLoading);
      text += ".";
    }
  }
}
