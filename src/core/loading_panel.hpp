// The loading screen's panel: a bar that runs to a first target, holds there until released, then runs to
// 100 %, with a percentage label and an animated "Loading" label. One live panel; a second copy removes itself.
#pragma once
#include <functional>

#include "core/ui_base.hpp"
#include "engine/ui/ui_image.hpp"
#include "engine/ui/ui_text.hpp"

class LoadingPanel : public UIBase {
 public:
  using Callback = std::function<void()>;
  static LoadingPanel* Instance() { return instance.get(); }

  eng::Handle<eng::UiText> textValue;
  eng::Handle<eng::UiImage> imageProgress;
  eng::Handle<eng::UiText> textLoading;
  float timeNextTextLoading = 0.5f;
  float timePercentTargetSet = 60;
  float timePercentTarget100 = 30;
  Callback callCanShow;
  Callback callEndLoading;
  float numberProcess = 0;
  bool waitedLast = false;
  bool eventCalled = false;
  bool isPauseWhenShowTarget = false;
  static constexpr const char* textLoadingValue = "Loading";

  void ShowLoading(float durationLoad, int percentLoad, Callback canShow, bool pauseWhenShowTarget,
                   Callback endLoading);
  void ResumeLoad() { isPauseWhenShowTarget = false; }
  // The whole percentage shown for a bar position: rounded half to even, never above 100.
  static int Percent(float numberProcess, float durationLoad);

 protected:
  void Awake() override;

 private:
  eng::Routine LoadingHanlder(float durationLoad, int percentLoad);
  eng::Routine HanldeShowTextLoading();
  void ShowProgress(float durationLoad);

  static inline eng::Handle<LoadingPanel> instance;
};
