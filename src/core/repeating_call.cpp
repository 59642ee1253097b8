/*
 * Runs a callback in an endless routine held by its handle.
 */
#include "core/repeating_call.hpp"

#include <stdexcept>

#include "engine/scene/component.hpp"

namespace {

eng::Routine Repeat(float firstDelay, float period, std::function<void()> call) {
  co_await eng::Wait(firstDelay);
  while (true) {
    call();
    co_await eng::Wait(period);
  }
}

}  // namespace

void RepeatingCall::Start(eng::Component& owner, float firstDelay, float period, std::function<void()> call) {
  // The negated test also rejects NaN. It comes before Cancel, so a refused period leaves a
  // running cycle untouched.
  if (!(period > 0)) throw std::invalid_argument("a repeating call needs a period above 0 s");
  Cancel();
  routine_ = owner.StartRoutine(Repeat(firstDelay, period, std::move(call)));
}
