// Small widgets of the screens and levels: a panel or button that fades between on and off and takes or refuses
// input, a touchable object whose animator and collider switch together, two on/off object pairs, and one toast.
#pragma once
#include <functional>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/assets/event.hpp"
#include "engine/scene/world.hpp"
#include "engine/touch/collider.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/ui_text.hpp"

class StateCanvasGroup : public eng::Component {
 public:
  bool hasFade = true;
  float fadeDisable = 0.4f;
  eng::Handle<eng::CanvasGroup> canvasGroup;
  eng::Handle<eng::Animator> animator;
  bool isState = false;
  eng::Vec2 scaleStart{1, 1};

  void GetRefs();
  // On: takes touches at once and fades to full opacity; off: lets touches through at once and fades to
  // `fadeDisable`. The state reads the new value at once.
  void SetState(bool isEnable, float durationFade);

 protected:
  void Awake() override { GetRefs(); }
};

class StateObjectTouch : public eng::Component {
 public:
  eng::Handle<eng::Animator> animator;
  eng::Handle<eng::Collider> collider;
  void SetEnable(bool isEnable);

 protected:
  void Start() override;
};

class ToggeObject : public eng::Component {
 public:
  bool isState = false;
  eng::Event callbackChangeState;  // content-bound; receives the new state as its argument
  std::function<void(bool)> callbackChangeStateAction;
  eng::Handle<eng::Object> objectOn;
  eng::Handle<eng::Object> objectOff;

  void TurnOn();
  void TurnOff();
  void SetState(bool state);
  void ChangeState();
};

namespace Morvane::Dev {

class Toggle : public eng::Component {
 public:
  std::vector<std::function<void(bool)>> callbackState;  // several handlers may be combined
  eng::Handle<eng::Object> onObject;
  eng::Handle<eng::Object> offObject;
  eng::Handle<eng::Button> buttonClick;
  bool isState = false;

  void SetState(bool state);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace Morvane::Dev

class TextNotification : public eng::Component {
 public:
  eng::Handle<eng::UiText> textDetail;
  eng::Handle<eng::Animator> animator;
  void ShowText(const std::string& text, float speed);
};
