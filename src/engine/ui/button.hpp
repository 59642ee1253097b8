// A UI button: fires its click event when a press on it is released over it, while it and every canvas group
// above allow interaction. While pressed it squashes a little and springs back with a small overshoot, in
// real time so that it answers while the game is paused.
#pragma once
#include "engine/assets/event.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/pointer_handlers.hpp"

namespace eng {

class Button : public Component, public UiPressHandler {
 public:
  Event onClick;
  bool interactable = true;
  float pressedScale = 0.9f;

  Button() { WantUpdate(); }
  bool IsInteractable() const;
  bool Pressed() const { return pressed_; }

  void OnPointerDown(const UiPointer&) override;
  void OnPointerUp(const UiPointer&) override;
  void OnPointerClick(const UiPointer&) override;

 protected:
  void Update(float) override;
  void OnDisable() override;

 private:
  bool pressed_ = false;
  float scale_ = 1, velocity_ = 0;
};

}  // namespace eng
