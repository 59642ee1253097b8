// What keyframe clips can move. A component that wants its values animated (a graphic's colour, a group's
// alpha, a sprite's tint, a skeleton's mix) derives from Animatable and lists its properties by name; the
// animator finds them through this interface alone, so it knows nothing of the component's type.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class AnimatableKind {
  Float,  // keys are interpolated
  Bool,   // keys are held until the next one; 0 is false, anything else true
};

struct AnimatableProperty {
  std::string name;  // "alpha", "color.r", "fillAmount"
  AnimatableKind kind = AnimatableKind::Float;
  std::function<float()> get;
  std::function<void(float)> set;
};

class Animatable {
 public:
  virtual ~Animatable() = default;
  // The name content uses to pick this component when two on one object offer the same property
  // ("CanvasGroup", "Image").
  virtual std::string_view AnimatableName() const = 0;
  virtual void ListAnimatable(std::vector<AnimatableProperty>& out) = 0;
};

// Adds "color.r", "color.g", "color.b" and "color.a" for a colour held in a component, plus "alpha" as
// another name for "color.a". `changed` runs after every write (for components that cache what they draw).
template <class ColorT>
void AddColorProperties(std::vector<AnimatableProperty>& out, ColorT& colour,
                        std::function<void()> changed = {}) {
  auto channel = [&](std::string name, float ColorT::*c) {
    out.push_back({std::move(name), AnimatableKind::Float, [&colour, c] { return colour.*c; },
                   [&colour, c, changed](float v) {
                     colour.*c = v;
                     if (changed) changed();
                   }});
  };
  channel("color.r", &ColorT::r);
  channel("color.g", &ColorT::g);
  channel("color.b", &ColorT::b);
  channel("color.a", &ColorT::a);
  channel("alpha", &ColorT::a);
}

}  // namespace eng
