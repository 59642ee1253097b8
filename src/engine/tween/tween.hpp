// Tweens: a position, a rotation, a scale, an opacity or any value gliding to a new value over time, with an
// ease, loops, a delay and callbacks; and sequences that put tweens, pauses and calls on one timeline. The
// world's TweenSystem advances them once a frame by the frame's game time or real time, and nothing else
// moves them.
//
//   auto& tween = world.Get<TweenSystem>();
//   auto t = tween.MoveLocal(door, {1, 2, 0}, 0.5f).Ease(Ease::OutQuad).Id("DoorOpen").OnComplete(fn);
//   tween.Sequence().Append(tween.Scale(icon, 1.3f, 0.2f)).AppendCallback(fn).Id("Pop").RealTime();
//   tween.Kill("FadeMusic");
//   tween.Complete(icon);
//   co_await t;
//
// A tween is reached through a Tween or Sequence handle that reads inactive once the tween has completed or
// was killed; every operation on an inactive handle does nothing. A tween whose target has died is killed at
// the next frame without touching it. Callbacks may kill, complete or start any tween, their own included.
#pragma once
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/routine/routine.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/system.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/path_curve.hpp"

namespace eng {

class Object;
class TweenSystem;
namespace tween_detail {
struct Node;
struct Impl;
}  // namespace tween_detail

// What happens at the end of each loop: start over, run back, or carry on from where the loop ended (a
// sequence told to carry on starts over).
enum class LoopType { Restart, Yoyo, Incremental };
// Rotation to an angle the short way round, or through exactly the difference asked for (+360 is a full
// turn).
enum class Turn { Shortest, Full };
enum class Space { World, Local };
enum class Orient { None, AlongPath };
// Whether a jump to the end (or to a time) runs the callbacks on the way.
enum class Callbacks { Fire, Skip };
enum class KillMode { Stop, Complete };
// Whether a shake calms down towards its end or shakes at full strength until it stops.
enum class Fading { Out, None };

struct PathOptions {
  PathShape shape = PathShape::Polyline;
  Space space = Space::World;
  // Along the path, the object's x axis turns to point where it is going.
  Orient orient = Orient::None;
  PathCurve::Ends ends = PathCurve::Ends::Open;
};

// The value types a tween can drive.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vec2> ||
    std::same_as<T, Vec3> || std::same_as<T, Color>;

// Anything with an opacity that can be faded.
template <class T>
concept HasAlpha = std::derived_from<T, Lifetime> && requires(T& t, float a) {
  { t.Alpha() } -> std::convertible_to<float>;
  t.SetAlpha(a);
};

// The part of a handle that reads and controls a tween; the same for single tweens and sequences.
class TweenRef {
 public:
  TweenRef() = default;
  enum class Slot { Start, Update, StepComplete, Complete, Kill };

  // Still there: neither completed nor killed (paused tweens are active).
  bool IsActive() const;
  bool IsPlaying() const;
  // Seconds of one loop (for a speed-based tween, known once it has started), and seconds played since the
  // delay.
  float Duration() const;
  float Elapsed() const;
  int CompletedLoops() const;

  // Control. A tween inside a sequence is controlled through the sequence; these do nothing on it.
  void Pause() const;
  void Play() const;
  // Jumps to the end (an endless tween to the end of its current loop), then removes the tween. With Skip,
  // none of its callbacks run, OnComplete and OnKill included.
  void Complete(Callbacks callbacks = Callbacks::Fire) const;
  void Kill(KillMode mode = KillMode::Stop) const;
  // Back to the start, delay included, and playing.
  void Restart() const;
  // To `seconds` after the delay, keeping the paused state; reaching the end completes the tween.
  void Goto(float seconds, Callbacks callbacks = Callbacks::Skip) const;

  // For a routine: resumes once the tween has completed or was killed. A shared value, so it outlives both
  // sides.
  WaitAwaiter Done() const;
  WaitAwaiter operator co_await() const { return Done(); }

 protected:
  explicit TweenRef(Handle<tween_detail::Node> node) : node_(std::move(node)) {}
  tween_detail::Node* Live() const;
  void SetEase(Ease ease, EaseShape shape);
  void SetEaseCurve(std::function<float(float)> curve);
  void SetLoops(int count, LoopType type);
  void SetDelay(float seconds);
  void SetId(std::string id);
  void SetTarget(const Lifetime& target);
  void SetRealTime();
  void SetCallback(Slot slot, std::function<void()> fn);

  Handle<tween_detail::Node> node_;
  friend class TweenSystem;
  friend class Tween;
  friend class Sequence;
};

// The options shared by tweens and sequences; each returns the handle itself so that they chain.
template <class Self>
class TweenChain : public TweenRef {
 public:
  Self& Ease(eng::Ease ease, EaseShape shape = {}) {
    SetEase(ease, shape);
    return Me();
  }
  // A curve of one's own: progress 0..1 in, eased progress out (0 at 0 and 1 at 1 expected).
  Self& EaseCurve(std::function<float(float)> curve) {
    SetEaseCurve(std::move(curve));
    return Me();
  }
  // `count` loops in all; -1 loops for ever.
  Self& Loops(int count, LoopType type = LoopType::Restart) {
    SetLoops(count, type);
    return Me();
  }
  Self& Delay(float seconds) {
    SetDelay(seconds);
    return Me();
  }
  Self& Id(std::string id) {
    SetId(std::move(id));
    return Me();
  }
  // Ties the tween to a target: it can be found by it, and it is killed once the target dies.
  Self& Target(const Lifetime& target) {
    SetTarget(target);
    return Me();
  }
  // Advances by real (unscaled) time instead of game time.
  Self& RealTime() {
    SetRealTime();
    return Me();
  }
  Self& OnStart(std::function<void()> fn) {
    SetCallback(Slot::Start, std::move(fn));
    return Me();
  }
  Self& OnUpdate(std::function<void()> fn) {
    SetCallback(Slot::Update, std::move(fn));
    return Me();
  }
  Self& OnStepComplete(std::function<void()> fn) {
    SetCallback(Slot::StepComplete, std::move(fn));
    return Me();
  }
  Self& OnComplete(std::function<void()> fn) {
    SetCallback(Slot::Complete, std::move(fn));
    return Me();
  }
  Self& OnKill(std::function<void()> fn) {
    SetCallback(Slot::Kill, std::move(fn));
    return Me();
  }

 protected:
  TweenChain() = default;
  explicit TweenChain(Handle<tween_detail::Node> node) : TweenRef(std::move(node)) {}

 private:
  Self& Me() { return static_cast<Self&>(*this); }
};

// A handle to one tween (or, converted from a Sequence, to a sequence as a whole).
class Tween : public TweenChain<Tween> {
 public:
  Tween() = default;
  Tween(const TweenRef& any) : TweenChain(any.node_) {}

  // The end value is an offset from the value at the start.
  Tween& Relative();
  // Runs from the given value to the current one instead of the other way round.
  Tween& From();
  // Rounds the driven values to whole numbers.
  Tween& Snapping();
  // The duration passed in is a speed in units (degrees for rotations) per second; the time follows from the
  // distance when the tween starts. For moves, jumps, rotations, scales, values and paths.
  Tween& SpeedBased();

 private:
  friend class TweenSystem;
  explicit Tween(Handle<tween_detail::Node> node) : TweenChain(std::move(node)) {}
};

// A timeline of tweens, intervals and calls. Items are added before it first plays; a tween added to it
// belongs to it from then on and runs on its clock (its own delay and loops count as part of its length; it
// cannot loop for ever or be speed-based). A sequence may hold other sequences.
class Sequence : public TweenChain<Sequence> {
 public:
  Sequence() = default;

  // At the end of the timeline.
  Sequence& Append(const TweenRef& tween);
  // At the same time as the item added just before (by Append, Join, Insert or Prepend).
  Sequence& Join(const TweenRef& tween);
  Sequence& Insert(float at, const TweenRef& tween);
  // At the start, pushing everything else back by its length.
  Sequence& Prepend(const TweenRef& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

 private:
  friend class TweenSystem;
  explicit Sequence(Handle<tween_detail::Node> node) : TweenChain(std::move(node)) {}
  void Add(double at, const TweenRef* tween, std::function<void()> fn);
};

// Makes tweens and advances them in the world's tween phase, after the routines. A tween made during a frame
// before that phase takes the frame's time as its first step, so a routine that waits as long as the tween
// lasts finds it finished; one made inside a tween callback starts with the next frame.
class TweenSystem : public System {
 public:
  // `seed` seeds the generator of the shakes, so the same seed gives the same shakes.
  explicit TweenSystem(uint64_t seed = 1);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  Phase GetPhase() const override { return Phase::Tweens; }
  void Tick(World& world) override;

  // The ease of every new tween that is not told otherwise (OutQuad to begin with). Sequences start Linear.
  void SetDefaultEase(eng::Ease ease, EaseShape shape = {});
  eng::Ease DefaultEase() const;
  void Seed(uint64_t seed);

  // Position, whole or one axis, in world or local space.
  Tween Move(Object& object, Vec3 to, float duration);
  Tween MoveLocal(Object& object, Vec3 to, float duration);
  Tween MoveX(Object& object, float x, float duration);
  Tween MoveY(Object& object, float y, float duration);
  Tween MoveLocalX(Object& object, float x, float duration);
  Tween MoveLocalY(Object& object, float y, float duration);
  // Moves to `to` in `jumps` hops that each rise `power` above the straight line.
  Tween Jump(Object& object, Vec3 to, float power, int jumps, float duration);
  Tween JumpLocal(Object& object, Vec3 to, float power, int jumps, float duration);
  // Rotation about z in degrees.
  Tween Rotate(Object& object, float degrees, float duration, Turn turn = Turn::Shortest);
  Tween RotateLocal(Object& object, float degrees, float duration, Turn turn = Turn::Shortest);
  // Local scale, as a vector or the same on every axis.
  Tween Scale(Object& object, Vec3 to, float duration);
  Tween Scale(Object& object, float to, float duration);

  // Punches swing out by `punch` and spring back to where they started, `vibrato` swings a second (at least
  // two); `elasticity` (0..1) is how far each swing back goes past the start compared with the swing out.
  Tween PunchPosition(Object& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  Tween PunchScale(Object& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  Tween PunchRotation(Object& object, float degrees, float duration, int vibrato = 10, float elasticity = 1);
  // Shakes jolt `vibrato` times a second (at least twice) up to `strength` away, each jolt turning from the
  // opposite of the last by up to `randomness` degrees, and end where they started. Local position.
  Tween ShakePosition(Object& object, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                      Fading fading = Fading::Out);
  Tween ShakePosition(Object& object, float duration, float strength, int vibrato = 10, float randomness = 90,
                      Fading fading = Fading::Out);
  Tween ShakeRotation(Object& object, float duration, float degrees, int vibrato = 10, float randomness = 90,
                      Fading fading = Fading::Out);
  Tween ShakeScale(Object& object, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                   Fading fading = Fading::Out);
  Tween ShakeScale(Object& object, float duration, float strength, int vibrato = 10, float randomness = 90,
                   Fading fading = Fading::Out);

  // Along waypoints, starting from where the object is (Relative: waypoints are offsets from there).
  Tween Path(Object& object, std::vector<Vec3> waypoints, float duration, PathOptions options = {});

  // Any value through a getter and a setter, or from one value to another through a setter alone. Give it a
  // Target when the getter or setter reaches into something that may die first.
  template <TweenValue T>
  Tween To(std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(T)>> set,
           T to, float duration);
  template <TweenValue T>
  Tween Value(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> set);
  // An opacity (kept within 0..1 even by eases that overshoot).
  Tween Fade(std::function<float()> get, std::function<void(float)> set, float to, float duration);
  template <HasAlpha T>
  Tween Fade(T& target, float to, float duration) {
    Handle<T> h(target);
    return Fade(
               [h] {
                 T* t = h.get();
                 return t ? float(t->Alpha()) : 0.f;
               },
               [h](float a) {
                 if (T* t = h.get()) t->SetAlpha(a);
               },
               to, duration)
        .Target(target);
  }

  eng::Sequence Sequence();

  // Bulk control of the top-level tweens with an id or a target; each returns how many it reached.
  int Pause(std::string_view id);
  int Pause(const Lifetime& target);
  int Play(std::string_view id);
  int Play(const Lifetime& target);
  int Complete(std::string_view id, Callbacks callbacks = Callbacks::Fire);
  int Complete(const Lifetime& target, Callbacks callbacks = Callbacks::Fire);
  int Kill(std::string_view id, KillMode mode = KillMode::Stop);
  int Kill(const Lifetime& target, KillMode mode = KillMode::Stop);
  int Restart(std::string_view id);
  int Restart(const Lifetime& target);
  int KillAll(KillMode mode = KillMode::Stop);
  // An active (playing or paused) top-level tween has this id or target.
  bool IsTweening(std::string_view id) const;
  bool IsTweening(const Lifetime& target) const;
  // Active top-level tweens.
  int Count() const;

 private:
  friend class TweenRef;
  friend class Sequence;
  static Tween Made(tween_detail::Node& node, const Lifetime* target);
  std::unique_ptr<tween_detail::Impl> impl_;
};

}  // namespace eng
