// Advances every enabled keyframe animator once a frame, in the animation phase, with the frame's game and
// real time. Install it in the world before any Animator is enabled.
#pragma once
#include <vector>

#include "engine/scene/handle.hpp"
#include "engine/scene/system.hpp"

namespace eng {

class Animator;

class AnimatorSystem : public System {
 public:
  Phase GetPhase() const override { return Phase::Animation; }
  void Tick(World& world) override;
  void Register(Animator& animator);

 private:
  std::vector<Handle<Animator>> animators_;
};

}  // namespace eng
