// A pointing hand on the UI that taps one spot over and over until it is hidden (the home screen's decor
// button). One tap: fade in, press (turn 30 degrees, shrink to 0.9), release, fade out, rest; 1.3 s in all.
// Its holder is placed by position, so it should be a plain object under the canvas, not one the layout
// places.
#pragma once
#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

namespace eng {
class Object;
class UiImage;
}  // namespace eng

class HandTutorial : public eng::Component {
 public:
  eng::Handle<eng::Object> handControll;
  eng::Handle<eng::UiImage> handImage;
  float speedHandSwipe = 0;

  // Shows the hand at the point, offset by `offset` shrunk as the screen fitter shrinks wide screens.
  void ShowHandClick(eng::Object& pointClick, eng::Vec2 offset);
  void HideHand();

 private:
  eng::Routine Tapping();
};
