// Settings for a whole UI subtree: an alpha that multiplies every element below, whether the pointer can hit
// anything below, and whether the buttons below respond. Animators may move its "alpha".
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

  std::string_view AnimatableName() const override { return "CanvasGroup"; }
  void ListAnimatable(std::vector<AnimatableProperty>& out) override {
    out.push_back({"alpha", AnimatableKind::Float, [this] { return alpha; },
                   [this](float v) { alpha = std::clamp(v, 0.f, 1.f); }});
  }
};

// False when a canvas group at or above the object switches interaction off.
bool GroupsAllowInteraction(const Object& object);

}  // namespace eng
