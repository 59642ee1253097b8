// A path set in content: the component walks its object along waypoints (a toy robot's round, a fish's
// swim), for a duration or at a speed, eased, looping, and can be paused and played again from where it
// stopped. The tween is made at the first play, so the course starts from wherever the object stands then.
#pragma once
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"

namespace eng {

class PathTween : public Component {
 public:
  std::vector<Vec3> waypoints;
  // Seconds for one run of the course, or units per second when `speedBased`.
  float duration = 1;
  bool speedBased = false;
  // Runs in all; -1 for ever.
  int loops = -1;
  LoopType loopType = LoopType::Restart;
  eng::Ease ease = eng::Ease::Linear;
  PathShape shape = PathShape::Polyline;
  Space space = Space::Local;
  // Waypoints are offsets from where the object stands at the first play.
  bool relative = false;
  // The course runs from the last waypoint back to the first.
  bool closed = false;
  // The object turns its x axis along the way it goes.
  bool orientAlongPath = false;
  float delay = 0;
  // Plays at Start; otherwise the first Play starts it.
  bool autoPlay = true;

  // Starts the course, or goes on from where a pause left it. A course that has run all its loops stays done.
  void Play();
  void Pause();
  // Back to the first waypoint's run from the start position, playing.
  void Restart();
  bool IsPlaying() const { return tween_.IsPlaying(); }
  // Made at the first play; inactive before that and once the course is done.
  const Tween& GetTween() const { return tween_; }

 protected:
  // A path without waypoints is a content error as soon as its object comes alive.
  void Awake() override;
  void Start() override;
  void OnDestroy() override { tween_.Kill(); }

 private:
  void Make();
  Tween tween_;
  bool made_ = false;
};

}  // namespace eng
