// One end-of-level reward (a drumstick, a donut, a skull candy): it pops out where the level says, flies
// along a curve, growing, to its display spot near the top of the screen, and bobs there until the monster
// claps and it flies into the monster's mouth, shrinking away. On that last flight its picture bows out
// from the straight line and swells against the shrink, so the eye can follow it all the way in, and a trail
// of sparkles marks the path after it has gone.
#pragma once
#include <functional>
#include <string>

#include "engine/draw/particle_system.hpp"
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
  // The look of the flight into the mouth, all optional: the child that draws the item, how far (in the
  // item's units) it bows out from the straight line halfway there, how many times its own size it has grown
  // by the end, and the sparkles it sheds on the way (an emitter that follows the picture from outside the
  // item, so that the trail outlives it).
  eng::Handle<eng::Object> picture;
  eng::Vec2 arc;
  float swell = 1;
  eng::Handle<eng::ParticleSystem> trail;

  // The fly-in from a world point; `callback` (may be empty) runs on arrival, before the bob starts.
  void Show(float x, float y, std::function<void()> callback);
  void Idle();
  // Into the mouth at that world point, ending hidden.
  void MoveToMouth(eng::Vec2 mouth);
  void Hide();

 private:
  std::string LoopId() const;
  // The picture back as drawn, once a flight may have bent and swollen it.
  void ResetPicture();
  eng::Vec3 picturePosition_, pictureScale_{1, 1, 1};  // as the scene placed it
  bool pictureRestKnown_ = false;
  eng::Object& DisplayPoint() const;
};
