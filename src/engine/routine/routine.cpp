/*
 * Drives coroutines from a per-frame tick. Each started routine has one shared state that tracks
 * the outermost frame, the innermost suspended frame and the current wait. Awaiting a wait records
 * it there and returns control to the runner; awaiting another routine moves the innermost frame
 * down to it, and its end moves it back up. Stopping destroys the frames at once unless they are
 * running, and finished entries leave the list at the end of a tick.
 */
#include "engine/routine/routine.hpp"

#include <algorithm>

namespace eng {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& p = h.promise();
  // A nested routine hands control straight back to its awaiter within the same resume; only the
  // outermost one marks the state finished.
  if (p.continuation) {
    if (p.state) p.state->leaf = p.continuation;
    return p.continuation;
  }
  if (p.state) p.state->finished = true;
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
  auto& child = h_.promise();
  child.state = parent.promise().state;
  child.continuation = parent;
  if (child.state) child.state->leaf = h_;
  return h_;
}

void Routine::await_resume() {
  if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

void RoutineHandle::Stop() {
  if (auto s = state_.lock(); s && s->runner) s->runner->Stop(s);
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  auto& state = *h.promise().state;
  // The deadline is fixed when the wait begins: 0.5 seconds awaited at game time 2 is due at 2.5.
  state.runner->Resolve(spec);
  state.wait = std::move(spec);
  state.leaf = h;
}

RoutineRunner::~RoutineRunner() { StopAll(); }

RoutineHandle RoutineRunner::Start(Routine routine, std::shared_ptr<Life> owner, const void* ownerKey) {
  if (!routine.Valid()) return {};
  auto state = std::make_shared<RoutineState>();
  state->runner = this;
  auto h = routine.Release();
  h.promise().state = state;
  state->root = h;
  state->leaf = h;
  state->owner = std::move(owner);
  state->ownerKey = ownerKey;
  list_.push_back(state);
  RoutineHandle handle{state};
  Resume(state);
  return handle;
}

void RoutineRunner::Resolve(WaitSpec& spec) const {
  switch (spec.kind) {
    case WaitSpec::Kind::GameTime: spec.until = clock_.Time() + spec.seconds; break;
    case WaitSpec::Kind::RealTime: spec.until = clock_.RealTime() + spec.seconds; break;
    case WaitSpec::Kind::Frame: spec.frame = clock_.Frame() + 1; break;
    default: break;
  }
}

bool RoutineRunner::Ready(const WaitSpec& spec) const {
  // Summed frame times can fall just short: ten steps of 0.1 give 0.9999999999999999, which must
  // still meet a deadline of 1.
  constexpr double kEpsilon = 1e-9;
  switch (spec.kind) {
    case WaitSpec::Kind::None: return true;
    case WaitSpec::Kind::GameTime: return clock_.Time() + kEpsilon >= spec.until;
    case WaitSpec::Kind::RealTime: return clock_.RealTime() + kEpsilon >= spec.until;
    case WaitSpec::Kind::Frame: return clock_.Frame() >= spec.frame;
    case WaitSpec::Kind::Predicate: return spec.predicate();
  }
  return true;
}

void RoutineRunner::Resume(const std::shared_ptr<RoutineState>& state) {
  // Cleared before resuming, since the coroutine stores its next wait here while it runs.
  state->wait = {};
  state->running = true;
  state->leaf.resume();
  state->running = false;
  std::exception_ptr error;
  if (state->finished && state->root) {
    // Copied out first, because the error lives in the frame that Finish destroys.
    error = Routine::Handle::from_address(state->root.address()).promise().error;
  }
  if (state->finished || state->stopRequested) Finish(*state);
  if (error) std::rethrow_exception(error);
}

void RoutineRunner::Finish(RoutineState& state) {
  // Set before the frame goes, so a destructor in it that calls Stop returns at once.
  state.finished = true;
  if (auto root = std::exchange(state.root, {})) root.destroy();
  state.leaf = {};
}

void RoutineRunner::Stop(const std::shared_ptr<RoutineState>& state) {
  if (state->finished) return;
  if (state->running) {
    state->stopRequested = true;  // destroyed as soon as it suspends
    return;
  }
  Finish(*state);
}

void RoutineRunner::StopAllOf(const void* ownerKey) {
  for (size_t i = 0; i < list_.size(); ++i) {
    auto s = list_[i];
    if (s->ownerKey == ownerKey && !s->finished) Stop(s);
  }
}

void RoutineRunner::StopAll() {
  for (size_t i = 0; i < list_.size(); ++i) {
    auto s = list_[i];
    if (!s->finished) Stop(s);
  }
}

void RoutineRunner::Tick() {
  const size_t n = list_.size();
  for (size_t i = 0; i < n; ++i) {
    // A shared copy, since resuming may start routines and reallocate the list.
    auto s = list_[i];
    if (s->finished || s->running) continue;
    if (s->owner && !s->owner->alive) {
      Stop(s);
      continue;
    }
    if (s->stopRequested) {
      Finish(*s);
      continue;
    }
    if (Ready(s->wait)) Resume(s);
  }
  std::erase_if(list_, [](const auto& s) { return s->finished; });
}

size_t RoutineRunner::Count() const {
  return size_t(std::count_if(list_.begin(), list_.end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace eng
