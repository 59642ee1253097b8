// Runs a call later on behalf of code that cannot host the wait itself: after real-time seconds, once a condition
// holds, or once the frame counter has passed a number. The runner lives on its own persistent object, so the
// waits go on when the caller's object is deactivated or destroyed; the call must then not rely on that object.
#pragma once
#include <functional>

#include "engine/scene/world.hpp"

class CoroutineEverywhere : public eng::Component {
 public:
  using Callback = std::function<void()>;

  static CoroutineEverywhere& Instance();

  eng::RoutineHandle WaitingWithSecond(float second, Callback callFinish);
  eng::RoutineHandle WaitingWithCondition(std::function<bool()> waitUntil, Callback callFinish);
  eng::RoutineHandle WaitingWithPassFrame(int numberOfFrame, Callback callFinish);
  void StopCoroutineEverywhere(eng::RoutineHandle& handle) { handle.Stop(); }

  static eng::Routine WaitingWithSecondCorotine(float second, Callback callFinish);
  static eng::Routine WaitingWithConditionCorotine(std::function<bool()> waitUntil, Callback callFinish);
  eng::Routine WaitingWithPassFrameCorotine(int numberOfFrame, Callback callFinish);

 private:
  static inline eng::Handle<CoroutineEverywhere> instance;
};
