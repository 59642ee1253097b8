/*
 * Runs a callback after a wait in real seconds, on a condition or on the frame counter, for
 * callers that have no component of their own to run a routine on. Each public method moves its
 * arguments into a coroutine started on one shared component, which Instance creates on first use
 * in a scene found or made by name.
 */
#include "core/coroutine_everywhere.hpp"

#include "core/game_context.hpp"

namespace {
constexpr const char* kPersistentScene = "DontDestroyOnLoad";
}

CoroutineEverywhere& CoroutineEverywhere::Instance() {
  if (!instance) {
    eng::World& world = GameContext::World();
    eng::Scene* scene = world.FindScene(kPersistentScene);
    if (!scene) scene = &world.CreateScene(kPersistentScene);
    eng::Object& obj = world.CreateObject("CorotineEveryWhere", nullptr, scene);
    instance = &obj.Add<CoroutineEverywhere>();
  }
  return *instance;
}

eng::RoutineHandle CoroutineEverywhere::WaitingWithSecond(float second, Callback callFinish) {
  return StartRoutine(WaitingWithSecondCorotine(second, std::move(callFinish)));
}

eng::RoutineHandle CoroutineEverywhere::WaitingWithCondition(std::function<bool()> waitUntil, Callback callFinish) {
  return StartRoutine(WaitingWithConditionCorotine(std::move(waitUntil), std::move(callFinish)));
}

eng::RoutineHandle CoroutineEverywhere::WaitingWithPassFrame(int numberOfFrame, Callback callFinish) {
  return StartRoutine(WaitingWithPassFrameCorotine(numberOfFrame, std::move(callFinish)));
}

// The callback is taken by value, as in the other coroutines here, so that it lives in the
// coroutine's frame across the wait; a reference could outlive the caller's object.
eng::Routine CoroutineEverywhere::WaitingWithSecondCorotine(float second, Callback callFinish) {
  co_await eng::WaitRealtime(second);
  if (callFinish) callFinish();
}

eng::Routine CoroutineEverywhere::WaitingWithConditionCorotine(std::function<bool()> waitUntil, Callback callFinish) {
  // Like the engine's condition wait, the predicate is tested at once and then once a frame.
  if (!waitUntil()) co_await eng::WaitUntil(std::move(waitUntil));
  if (callFinish) callFinish();
}

eng::Routine CoroutineEverywhere::WaitingWithPassFrameCorotine(int numberOfFrame, Callback callFinish) {
  const eng::Clock& clock = GetWorld().GetClock();
  if (!(clock.Frame() > numberOfFrame)) co_await eng::WaitUntil([&clock, numberOfFrame] { return clock.Frame() > numberOfFrame; });
  if (callFinish) callFinish();
}
