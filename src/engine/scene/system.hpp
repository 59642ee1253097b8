// Engine services that need a slot in the frame (input, tweens, skeletons, audio...) derive from System and are
// installed into the world, which ticks them in the order of their phase.
#pragma once

namespace eng {

class World;

enum class Phase : int {
  Input = 100,       // pointer events are turned into hits and drags
  // component Start and Update run here
  Routines = 300,    // suspended routines resume
  Tweens = 400,
  Animation = 500,   // skeletons and keyframe animators advance and fire their events
  Late = 600,        // followers, cameras
  Audio = 700,
};

class System {
 public:
  virtual ~System() = default;
  virtual Phase GetPhase() const = 0;
  virtual void Tick(World& world) = 0;
};

}  // namespace eng
