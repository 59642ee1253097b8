// Settings for a whole UI subtree: an alpha that multiplies every element below, whether the pointer can hit
// anything below, and whether the buttons below respond. Animators may move its "alpha",
// "blocksRaycasts" and "interactable".
#pragma once
#include <algorithm>

#include "engine/anim/animatable.hpp"
#include "engine/scene/component.hpp"

namespace eng {

class Object;

class CanvasGroup : public Component, public Animatable {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // For the tween system's opacity fades.
  float Alpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a; }

  std::string_view AnimatableName() const override { return "CanvasGroup"; }
  void ListAnimatable(std::vector<AnimatableProperty>& out) override {
    out.push_back({"alpha", AnimatableKind::Float, [this] { return alpha; },
                   [this](float v) { alpha = std::clamp(v, 0.f, 1.f); }});
    // A screen's hide clip switches these off so that a hidden screen lets the pointer through.
    out.push_back({"blocksRaycasts", AnimatableKind::Bool, [this] { return blocksRaycasts ? 1.f : 0.f; },
                   [this](float v) { blocksRaycasts = v != 0; }});
    out.push_back({"interactable", AnimatableKind::Bool, [this] { return interactable ? 1.f : 0.f; },
                   [this](float v) { interactable = v != 0; }});
  }
};

// False when a canvas group at or above the object switches interaction off.
bool GroupsAllowInteraction(const Object& object);

}  // namespace eng
