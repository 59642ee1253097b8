// Routines: C++20 coroutines that the runner resumes once a frame when what they wait for has happened.
// Awaiting a delay, a condition, a completion flag or another routine is one line:
//   co_await Wait(0.5);  co_await WaitUntil([&] { return door->Open(); });  co_await flag;  co_await Walk();
// A routine belongs to an owner (usually a component); it ends when the owner is deactivated or destroyed, and may
// stop or restart itself. Its frame is destroyed only between resumptions, never under its own feet.
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/clock.hpp"
#include "engine/scene/handle.hpp"

namespace eng {

class RoutineRunner;

struct WaitSpec {
  enum class Kind { None, GameTime, RealTime, Frame, Predicate };
  Kind kind = Kind::None;
  double seconds = 0;  // as asked
  double until = 0;    // resolved deadline
  int64_t frame = 0;
  std::function<bool()> predicate;
};

struct RoutineState {
  RoutineRunner* runner = nullptr;
  std::coroutine_handle<> root;  // owned by this state
  std::coroutine_handle<> leaf;  // the innermost suspended frame, resumed when the wait is over
  WaitSpec wait;
  std::shared_ptr<Life> owner;  // the routine ends once this reads dead
  const void* ownerKey = nullptr;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    std::shared_ptr<RoutineState> state;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return bool(h_); }

  // Awaiting a routine runs it to completion as part of the awaiting one.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume();

 private:
  friend class RoutineRunner;
  explicit Routine(Handle h) : h_(h) {}
  Handle Release() { return std::exchange(h_, {}); }
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// Refers to a started routine; reads as not running once it has ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool Running() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopRequested;
  }
  explicit operator bool() const { return Running(); }
  void Stop();

 private:
  std::weak_ptr<RoutineState> state_;
};

// Resumes suspended routines when their wait is over. One runner per world.
class RoutineRunner {
 public:
  explicit RoutineRunner(const Clock& clock) : clock_(clock) {}
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Runs the routine at once up to its first wait. It ends early when `owner` reads dead.
  RoutineHandle Start(Routine routine, std::shared_ptr<Life> owner = nullptr, const void* ownerKey = nullptr);
  void Stop(const std::shared_ptr<RoutineState>& state);
  void StopAllOf(const void* ownerKey);
  void StopAll();
  // Resumes every routine whose wait is over; routines started during the tick wait for the next one.
  void Tick();
  size_t Count() const;
  const Clock& GetClock() const { return clock_; }

 private:
  friend struct WaitAwaiter;
  void Resolve(WaitSpec& spec) const;
  bool Ready(const WaitSpec& spec) const;
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Finish(RoutineState& state);

  const Clock& clock_;
  std::vector<std::shared_ptr<RoutineState>> list_;
};

struct WaitAwaiter {
  WaitSpec spec;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Seconds of game time.
inline WaitAwaiter Wait(double seconds) { return {{WaitSpec::Kind::GameTime, seconds}}; }
// Seconds of real (unscaled) time.
inline WaitAwaiter WaitRealtime(double seconds) { return {{WaitSpec::Kind::RealTime, seconds}}; }
// Resumes on the next frame.
inline WaitAwaiter NextFrame() { return {{WaitSpec::Kind::Frame}}; }
// Resumes on the first frame where the condition holds (checked once a frame, starting with the next).
template <class F>
WaitAwaiter WaitUntil(F&& condition) {
  WaitSpec s{WaitSpec::Kind::Predicate};
  s.predicate = std::function<bool()>(std::forward<F>(condition));
  return {std::move(s)};
}
template <class F>
WaitAwaiter WaitWhile(F&& condition) {
  return WaitUntil([c = std::function<bool()>(std::forward<F>(condition))] { return !c(); });
}

// A completion flag: a shared value, cleared before starting something and set by that thing's callback, so the
// callback may safely outlive the routine that waits for it.
class Flag {
 public:
  Flag() : v_(std::make_shared<bool>(false)) {}
  void Set() { *v_ = true; }
  void Clear() { *v_ = false; }
  bool IsSet() const { return *v_; }
  // A callback that sets this flag; it holds the shared value, not the routine.
  std::function<void()> Setter() const {
    return [v = v_] { *v = true; };
  }
  WaitAwaiter operator co_await() const {
    return WaitUntil([v = v_] { return *v; });
  }

 private:
  std::shared_ptr<bool> v_;
};

}  // namespace eng
