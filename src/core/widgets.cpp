/*
 * Implements the small on/off widgets and the toast. The state widgets find their parts on their
 * own object or its children, or get them from content, and pass one boolean on to them; a part
 * that is absent is skipped. The two object pairs differ in who hears of a change: ToggeObject
 * reports only from ChangeState, Toggle from every SetState.
 */
#include "core/widgets.hpp"

#include "engine/assets/type_registry.hpp"
#include "engine/tween/tween.hpp"

namespace {
const bool registered = [] {
  eng::RegisterComponent<StateCanvasGroup>("StateCanvasGroup", [](auto& t) {
    t.Field("hasFade", &StateCanvasGroup::hasFade);
    t.Field("fadeDisable", &StateCanvasGroup::fadeDisable);
  });
  eng::RegisterComponent<StateObjectTouch>("StateObjectTouch", [](auto& t) {
    t.Operation("SetEnable", &StateObjectTouch::SetEnable);
  });
  eng::RegisterComponent<ToggeObject>("ToggeObject", [](auto& t) {
    t.Field("isState", &ToggeObject::isState);
    t.Field("callbackChangeState", &ToggeObject::callbackChangeState);
    t.Field("objectOn", &ToggeObject::objectOn);
    t.Field("objectOff", &ToggeObject::objectOff);
    t.Operation("ChangeState", &ToggeObject::ChangeState);
    t.Operation("TurnOn", &ToggeObject::TurnOn);
    t.Operation("TurnOff", &ToggeObject::TurnOff);
  });
  eng::RegisterComponent<Morvane::Dev::Toggle>("Toggle", [](auto& t) {
    t.Field("onObject", &Morvane::Dev::Toggle::onObject);
    t.Field("offObject", &Morvane::Dev::Toggle::offObject);
  });
  return eng::RegisterComponent<TextNotification>("TextNotification", [](auto& t) {
    t.Field("textDetail", &TextNotification::textDetail);
    t.Field("animator", &TextNotification::animator);
  });
}();
}  // namespace

void StateCanvasGroup::GetRefs() {
  canvasGroup = GetObject().Get<eng::CanvasGroup>();
  animator = GetObject().Get<eng::Animator>();
  const eng::Vec3 s = GetObject().LocalScale();
  scaleStart = {s.x, s.y};
  // Only full opacity counts as on; a group that starts at 0.9 reads as off.
  isState = canvasGroup && canvasGroup->alpha == 1.f;
}

void StateCanvasGroup::SetState(bool isEnable, float durationFade) {
  isState = isEnable;
  eng::CanvasGroup* group = canvasGroup.get();
  if (group) {
    group->blocksRaycasts = isEnable;
    const float to = isEnable ? 1.f : fadeDisable;
    if (hasFade) {
      auto& tweens = GetWorld().Get<eng::TweenSystem>();
      // Both functions hold a handle to the group, so a fade that outlasts it reads 0 and writes
      // nothing.
      tweens
          .To<float>([h = canvasGroup] { return h ? h->alpha : 0.f; },
                     [h = canvasGroup](float a) {
                       if (h) h->alpha = a;
                     },
                     to, durationFade)
          .Target(*group);
    } else {
      group->alpha = to;
    }
  }
  if (animator) {
    animator->SetEnabled(isEnable);
    // A disabled animator leaves the scale where its last frame put it, perhaps in mid-pulse, so
    // the starting x and y are put back.
    if (!isEnable) GetObject().SetLocalScale({scaleStart.x, scaleStart.y, 0});
  }
}

// The parts are looked up here, so a SetEnable before Start has nothing to switch unless the
// handles were set from outside.
void StateObjectTouch::Start() {
  animator = GetObject().GetInChildren<eng::Animator>(true);
  collider = GetObject().GetInChildren<eng::Collider>(true);
}

void StateObjectTouch::SetEnable(bool isEnable) {
  if (animator) animator->SetEnabled(isEnable);
  if (collider) collider->SetEnabled(isEnable);
}

// Switches the objects but leaves isState alone, as TurnOff does. After a bare TurnOn with isState
// false, the next ChangeState turns on again.
void ToggeObject::TurnOn() {
  if (objectOn) objectOn->SetActive(true);
  if (objectOff) objectOff->SetActive(false);
}

void ToggeObject::TurnOff() {
  if (objectOn) objectOn->SetActive(false);
  if (objectOff) objectOff->SetActive(true);
}

// Sets state and objects without telling the listeners, so it suits restoring a saved value.
void ToggeObject::SetState(bool state) {
  isState = state;
  state ? TurnOn() : TurnOff();
}

// Flips the state and then tells the listeners, who already find isState and the objects switched.
void ToggeObject::ChangeState() {
  isState = !isState;
  isState ? TurnOn() : TurnOff();
  callbackChangeState.Invoke({});
  if (callbackChangeStateAction) callbackChangeStateAction(isState);
}

namespace Morvane::Dev {

void Toggle::Awake() { buttonClick = GetObject().Get<eng::Button>(); }

void Toggle::Start() {
  if (!buttonClick) return;
  // The button may outlive this component, so the listener checks its handle before flipping.
  buttonClick->onClick.AddListener([self = eng::Handle<Toggle>(this)](const eng::EventArgs&) {
    if (self) self->SetState(!self->isState);
  });
}

void Toggle::SetState(bool state) {
  if (onObject) onObject->SetActive(state);
  if (offObject) offObject->SetActive(!state);
  isState = state;
  // Runs over a copy, so a handler may add or remove handlers without breaking the loop; such
  // changes count from the next SetState.
  for (auto& handler : std::vector(callbackState)) handler(state);
}

}  // namespace Morvane::Dev

void TextNotification::ShowText(const std::string& text, float speed) {
  if (textDetail) textDetail->text = text;
  // The speed scales the toast's animation, not the time it stays out of the pool.
  if (animator) animator->SetSpeed(speed);
}
