// One of the three skulls of the level-complete screen: lit while it counts in the showing, then it flies
// into the next empty dot of the progress row. What flies is a copy of the skull made on its first flight and
// reused, so the skull's own place stays put; the copy swings in an arc (x and y eased apart) and shakes as
// it goes.
#pragma once
#include <functional>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/ui_image.hpp"

class ItemSkullOnCompleteUI : public eng::Component {
 public:
  static constexpr float durationMove = 0.6f;  // seconds of a flight

  eng::Handle<eng::UiImage> imageSkull;
  bool isActive = false;                 // the skull counts in this showing
  eng::Handle<eng::Object> cloneObject;  // the flying copy, made on the first flight

  void SetState(bool state);
  // Flies the copy from the skull to `target` (world), hiding the skull; `callback` on arrival.
  void MoveToTarget(eng::Vec2 target, std::function<void()> callback);

 private:
  eng::Object& Copy();
};
