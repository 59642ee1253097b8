// A call repeated on the game clock, the way a level's cycle chirps a bird or ticks a clock: first after a
// delay, then every period, until cancelled. It runs as a routine of the component that starts it, so it also
// ends when that component is disabled or its object deactivated or destroyed: a level that slides away or
// goes home never goes on making noise. A level keeps one of these per repeated operation as a plain member.
#pragma once
#include <functional>

#include "engine/routine/routine.hpp"

namespace eng {
class Component;
}

class RepeatingCall {
 public:
  // Starts over when already running, so a cycle that starts it again never doubles the calls. `period` must
  // be above 0.
  void Start(eng::Component& owner, float firstDelay, float period, std::function<void()> call);
  void Cancel() { routine_.Stop(); }
  bool Running() const { return routine_.Running(); }

 private:
  eng::RoutineHandle routine_;
};
