// A pool of small interface labels that show a count ("x5") and either fade away in place or fly to a target
// point, optionally through the middle of the screen, growing and shrinking on the way. Part of the shared
// toolkit; no screen of the game uses it yet.
#pragma once
#include <functional>
#include <string>

#include "core/object_pool.hpp"
#include "engine/tween/ease.hpp"
#include "engine/ui/rect_transform.hpp"

class CountLabelPooling : public GenericObjectPool<eng::RectTransform> {
 public:
  using Callback = std::function<void()>;
  float durationActive = 1;

  void ShowEffect(eng::Vec2 point, int val);
  void MoveEffectTo(eng::Vec2 showPos, eng::Vec2 target, int val, Callback callback, float dur);
  void MoveEffectTo(eng::Vec2 showPos, eng::Vec2 target, int val, const std::string& icon, Callback callback,
                    float dur, eng::Ease ease);
  void MoveEffectToOld(eng::Vec2 showPos, eng::Vec2 target, int val, const std::string& icon, Callback callback,
                       float dur, eng::Ease ease);
  eng::RectTransform* MoveEffectToAndReturn(eng::Vec2 showPos, eng::Vec2 target, int val, const std::string& icon,
                                            Callback callback, float dur, bool stateActive);
  eng::RectTransform* MoveEffectToAndReturnAndScale(eng::Vec2 showPos, eng::Vec2 target, int val,
                                                    const std::string& icon, Callback callback, float dur,
                                                    bool stateActive, bool hasScale, float scaleShow,
                                                    float scaleTarget);
  eng::RectTransform* MoveEffectToCenterToAndReturn(eng::Vec2 showPos, eng::Vec2 target, int val,
                                                    const std::string& icon, Callback callback, float dur,
                                                    bool stateActive);
  eng::RectTransform* MoveEffectToCenterToAndReturnNew(eng::Vec2 showPos, eng::Vec2 target, int val,
                                                       const std::string& icon, Callback callback, float dur,
                                                       bool stateActive);

 private:
  eng::RectTransform* Prepare(eng::Vec2 showPos, int val, const std::string* icon);
  eng::Routine HandleHide(eng::Handle<eng::RectTransform> label);
  static std::function<void()> Finish(eng::Handle<eng::RectTransform> label, Callback callback,
                                      std::optional<bool> stateActive);
};
