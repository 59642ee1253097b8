// A figure that walks its path in a rhythm of walking and standing, with a walk and an idle animation, for as
// long as its level is active; it sets off once the monster's end-of-level sequence is over. The path itself
// (its course, speed and looping) is its PathTween's, which should not play on its own.
#pragma once
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"

namespace eng {
class PathTween;
}
class Character;

class MovePathControll : public eng::Component {
 public:
  float durationMove = 0;      // seconds of each walk
  float timeDelayStart = 0;    // before the first walk
  float timeDelayBetween = 0;  // seconds of each stand
  std::string nameAnimMove;
  std::string nameAnimIdle;
  eng::Handle<eng::PathTween> tweenPath;
  eng::Handle<Character> character;

 protected:
  void Start() override;
  void OnEnable() override { StartRoutine(Walking()); }

 private:
  eng::Routine Walking();
};
