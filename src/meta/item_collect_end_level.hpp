// One end-of-level reward (a drumstick, a donut, a skull candy): it pops out where the level says, flies
// along a curve, growing, to its display spot near the top of the screen, and bobs there until the monster
// claps and it flies into the monster's mouth, shrinking away.
#pragma once
#include <functional>
#include <string>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/ease.hpp"

class ItemCollectEndLevel : public eng::Component {
 public:
  eng::Handle<eng::Object> pointItemCollectEndLevelMoveTo;  // the display spot (its world position)
  float durationMoveTo = 0.6f;  // seconds of the fly-in, and of the flight into the mouth
  float speedIdle = 0.5f;       // units a second of the bob
  float offsetIdle = 0.2f;      // height of the bob above the display spot
  eng::Ease easeIdle = eng::Ease::InOutSine;

  // The fly-in from a world point; `callback` (may be empty) runs on arrival, before the bob starts.
  void Show(float x, float y, std::function<void()> callback);
  void Idle();
  // Into the mouth at that world point, ending hidden.
  void MoveToMouth(eng::Vec2 mouth);
  void Hide();

 private:
  std::string LoopId() const;
  eng::Object& DisplayPoint() const;
};
