/*
 * Turns pointer events into a pressed flag and a click, and animates a scale that Update hands to
 * the RectTransform on the same object. While the flag is set the scale decays towards
 * pressedScale; once it clears, a damped spring carries it back to 1. Disabling drops the press
 * and resets the scale at once.
 */
#include "engine/ui/button.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"

namespace eng {

namespace {
constexpr float kPressTime = 0.04f;  // how quickly it goes down
constexpr float kStiffness = 900;    // the spring back up: about a third of a second
constexpr float kDamping = 21;       // light enough to overshoot by a few percent
constexpr float kSubstep = 1.f / 240;
}  // namespace

bool Button::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(GetObject());
}

void Button::OnPointerDown(const UiPointer&) {
  if (!IsInteractable()) return;
  pressed_ = true;
}

void Button::OnPointerUp(const UiPointer&) { pressed_ = false; }

void Button::OnPointerClick(const UiPointer& p) {
  if (!IsInteractable()) return;
  onClick.Invoke(EventArgs{&GetObject(), p.id});
}

void Button::Update(float) {
  const float dt = GetWorld().GetClock().UnscaledDeltaTime();
  if (pressed_) {
    // Exponential decay gives the same curve at any frame rate: 0.04 s after a press from rest,
    // scale_ has gone 63% of the way from 1 to 0.9, to about 0.937.
    scale_ = pressedScale + (scale_ - pressedScale) * std::exp(-dt / kPressTime);
    velocity_ = 0;
  } else if (scale_ != 1 || velocity_ != 0) {
    // Steps of at most 1/240 s keep the stiff spring stable through a long frame.
    for (float left = dt; left > 0; left -= kSubstep) {
      const float h = std::min(left, kSubstep);
      velocity_ += (kStiffness * (1 - scale_) - kDamping * velocity_) * h;
      scale_ += velocity_ * h;
    }
    // Snapping to the exact values lets the comparison above skip a spring at rest.
    if (std::abs(scale_ - 1) < 1e-4f && std::abs(velocity_) < 1e-3f) {
      scale_ = 1;
      velocity_ = 0;
    }
  }
  if (auto* rt = GetObject().Get<RectTransform>()) rt->SetPressScale(scale_);
}

void Button::OnDisable() {
  pressed_ = false;
  scale_ = 1;
  velocity_ = 0;
  if (auto* rt = GetObject().Get<RectTransform>()) rt->SetPressScale(1);
}

}  // namespace eng
