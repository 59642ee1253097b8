// The system's side: making tweens of every kind, advancing them each frame and controlling them in bulk.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/drivers.hpp"
#include "engine/tween/node.hpp"

namespace eng {

using tween_detail::Getter;
using tween_detail::Node;
using tween_detail::Setter;

namespace tween_detail {

Impl::~Impl() {
  // Freed outside the list, so that anything a dying callback does to the system finds it whole.
  auto doomed = std::move(nodes);
  nodes.clear();
  // The nodes die here, while the other members of Impl still exist, and not later during member
  // destruction.
  doomed.clear();
}

// The list holds pointers, so the returned reference stays good when the list grows. The default
// ease is copied into the node, so changing the default later leaves existing tweens as they are;
// a sequence does not take it.
Node& Impl::Create(Node::Kind kind) {
  nodes.push_back(std::make_unique<Node>(*this, kind));
  Node& n = *nodes.back();
  if (kind == Node::Kind::Tweener) {
    n.ease = defaultEase;
    n.shape = defaultShape;
  }
  return n;
}

Node& Impl::CreateTweener(std::unique_ptr<Driver> driver, float duration) {
  Node& n = Create(Node::Kind::Tweener);
  n.driver = std::move(driver);
  // A negative duration becomes zero. The order of the arguments matters for NaN: the comparison
  // is false, so the first argument, zero, is returned.
  n.duration = std::max(0.f, duration);
  return n;
}

float Impl::Random() {
  // SplitMix64: small, fast and the same on every platform.
  uint64_t z = (rng += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The shift leaves the top 24 bits, which a float holds exactly. The result runs from 0 up to
  // 16777215/16777216, so it never reaches 1.
  return float(z >> 40) / float(1u << 24);
}

// Works in two passes: the first moves the top-level nodes and may run callbacks, the second takes
// the dead ones out. The first pass relies on the list not shrinking under it, so a node that dies
// on the way has to stay in place, marked dead, until the second.
void Impl::Advance(double gameSeconds, double realSeconds) {
  constexpr double kEpsilon = 1e-5;
  // Tweens made during this pass (by callbacks) wait for the next frame.
  const size_t n = nodes.size();
  for (size_t i = 0; i < n; ++i) {
    // Looked up by index each time, since a callback that makes a tween can reallocate the list.
    // The node itself does not move, so the raw pointer holds through the step.
    Node* node = nodes[i].get();
    // A node with a parent is left out here because it runs on the clock of its sequence.
    if (node->dead || node->parent) continue;
    if (!node->TargetAlive()) {
      node->Kill(Callbacks::Fire);
      continue;
    }
    // Comes after the target check, so that a paused tween whose target has died is still killed.
    if (node->paused) continue;
    double dt = node->realTime ? realSeconds : gameSeconds;
    // The part of the step that goes past the delay moves the tween in the same frame. With a
    // delay of 0.5, 0.4 already waited and a step of 0.25, the sum is 0.65 and the tween advances
    // by 0.15.
    if (node->delayElapsed < node->delay) {
      node->delayElapsed += dt;
      // Summed steps can fall a hair short: ten times 0.1 gives slightly less than 1 in doubles.
      // Without the tolerance a delay of 1 would then cost one more frame.
      if (node->delayElapsed < node->delay - kEpsilon) continue;
      // Within the tolerance the difference can be slightly negative, which must not move the
      // tween backwards.
      dt = std::max(0.0, node->delayElapsed - node->delay);
      // Makes the two equal, so that the delay branch is skipped from the next frame on.
      node->delayElapsed = node->delay;
    }
    // Remembered because callbacks run inside MoveTo. The kill below happens only if the node is
    // still alive, has the same epoch and is marked complete afterwards, so a callback that
    // changes one of these prevents it.
    const unsigned epoch = node->epoch;
    if (node->MoveTo(node->position + dt, Callbacks::Fire) && !node->dead && node->epoch == epoch &&
        node->complete)
      node->Kill(Callbacks::Fire);
  }
  bool anyDead = false;
  for (auto& p : nodes)
    if (p->dead) {
      // Moving the pointer out leaves a null entry but destroys nothing yet, so no foreign code
      // runs while the list has holes.
      graveyard.push_back(std::move(p));
      anyDead = true;
    }
  if (!anyDead) return;
  std::erase_if(nodes, [](const std::unique_ptr<Node>& p) { return !p; });
  // The nodes are destroyed only now, after the null entries are gone. Destroying one also
  // destroys the functions it holds, and whatever their captures do to the system then meets a
  // list of real nodes.
  graveyard.clear();
}

}  // namespace tween_detail

namespace {

// Accessors of an object's transform that do nothing once the object is gone.
Getter<Vec3> GetPosition(Handle<Object> h, Space space) {
  return [h, space] {
    const Object* o = h.get();
    return !o ? Vec3{} : space == Space::World ? o->Position() : o->LocalPosition();
  };
}
Setter<Vec3> SetPosition(Handle<Object> h, Space space) {
  return [h, space](Vec3 v) {
    if (Object* o = h.get()) space == Space::World ? o->SetPosition(v) : o->SetLocalPosition(v);
  };
}
// Axis 0 is x and any other value is y; the callers pass 0 or 1.
Getter<float> GetAxis(Handle<Object> h, Space space, int axis) {
  return [get = GetPosition(h, space), axis] {
    const Vec3 p = get();
    return axis == 0 ? p.x : p.y;
  };
}
Setter<float> SetAxis(Handle<Object> h, Space space, int axis) {
  // Reads the whole position again at each write and replaces one component. A MoveX and a MoveY
  // can therefore run on the same object at once without undoing each other's axis.
  return [get = GetPosition(h, space), set = SetPosition(h, space), axis](float v) {
    Vec3 p = get();
    (axis == 0 ? p.x : p.y) = v;
    set(p);
  };
}
Getter<float> GetRotation(Handle<Object> h, Space space) {
  return [h, space] {
    const Object* o = h.get();
    return !o ? 0.f : space == Space::World ? o->Rotation() : o->LocalRotation();
  };
}
Setter<float> SetRotation(Handle<Object> h, Space space) {
  return [h, space](float v) {
    if (Object* o = h.get()) space == Space::World ? o->SetRotation(v) : o->SetLocalRotation(v);
  };
}
Getter<Vec3> GetScale(Handle<Object> h) {
  return [h] {
    const Object* o = h.get();
    // With the object gone the scale reads as 1 on each axis, the neutral value, where position
    // and rotation read as 0.
    return o ? o->LocalScale() : Vec3{1, 1, 1};
  };
}
Setter<Vec3> SetScale(Handle<Object> h) {
  return [h](Vec3 v) {
    if (Object* o = h.get()) o->SetLocalScale(v);
  };
}
// Rotation carried in x, so that punches and shakes of an angle share the vector drivers.
Getter<Vec3> GetRotationVec(Handle<Object> h) {
  return [get = GetRotation(h, Space::Local)] { return Vec3{get(), 0, 0}; };
}
// Only x is passed on; y and z of a punch or shake are dropped.
Setter<Vec3> SetRotationVec(Handle<Object> h) {
  return [set = SetRotation(h, Space::Local)](Vec3 v) { set(v.x); };
}

// Ten swings a second for 0.5 seconds give 5; for 0.1 seconds they would give 1, which is raised
// to 2. ShakeCorners needs that minimum, as with one step there would be no corner between the two
// rests.
int Swings(int vibrato, float duration) { return std::max(2, int(std::lround(float(vibrato) * duration))); }

// The corners of a shake: from rest, jolts that turn from the opposite of the last by up to `randomness`
// degrees, back to rest.
std::vector<Vec3> ShakeCorners(tween_detail::Impl& impl, float duration, Vec3 strength, int vibrato,
                               float randomness, Fading fading) {
  const int steps = Swings(vibrato, duration);
  randomness = std::clamp(randomness, 0.f, 180.f);
  // Five steps make six corners. The loop writes numbers 1 to 4, and the first and last keep their
  // initial value, which is the rest at either end.
  std::vector<Vec3> corners(size_t(steps) + 1);
  float angle = impl.Random() * 360;
  for (int i = 1; i < steps; ++i) {
    // The first jolt keeps its random direction, having none before it to turn from. After that, a
    // randomness of 0 gives the exact opposite, 90 a turn of between 90 and 270 degrees, and 180
    // any direction.
    if (i > 1) angle += 180 + (impl.Random() * 2 - 1) * randomness;
    // With five steps and Fading::Out the four jolts have 0.8, 0.6, 0.4 and 0.2 of the strength.
    const float k = fading == Fading::Out ? 1 - float(i) / float(steps) : 1.f;
    const float rad = angle * kDegToRad;
    // The jolts stay in the x-y plane, so strength.z has no effect. Different x and y strengths
    // stretch the circle of directions into an ellipse.
    corners[size_t(i)] = {std::cos(rad) * strength.x * k, std::sin(rad) * strength.y * k, 0};
  }
  return corners;
}

}  // namespace

TweenSystem::TweenSystem(uint64_t seed) : impl_(std::make_unique<tween_detail::Impl>(seed)) {}
// Defined here and not in the header, because the unique_ptr can only delete Impl where its type
// is complete.
TweenSystem::~TweenSystem() = default;

// Both times are handed over, as each node picks its own by its realTime flag.
void TweenSystem::Tick(World& world) {
  const Clock& clock = world.GetClock();
  impl_->Advance(clock.DeltaTime(), clock.UnscaledDeltaTime());
}

void TweenSystem::SetDefaultEase(eng::Ease ease, EaseShape shape) {
  impl_->defaultEase = ease;
  impl_->defaultShape = shape;
}
Ease TweenSystem::DefaultEase() const { return impl_->defaultEase; }
// Reaches only shakes made from now on, since the corners of earlier ones are already drawn.
void TweenSystem::Seed(uint64_t seed) { impl_->rng = seed; }

// Stores the target's life token, by which ByTarget finds the tween again. The value and fade
// tweens pass null and leave it to the caller to set a target. The node stays owned by the list in
// Impl, and the returned handle merely refers to it.
Tween TweenSystem::Made(Node& node, const Lifetime* target) {
  if (target) node.target = target->LifeToken();
  return Tween(Handle<Node>(&node));
}

Tween TweenSystem::Move(Object& object, Vec3 to, float duration) {
  Handle<Object> h(object);
  return Made(impl_->CreateTweener(tween_detail::ValueDriver<Vec3>(GetPosition(h, Space::World),
                                                                   SetPosition(h, Space::World), {}, to),
                                   duration),
              &object);
}

Tween TweenSystem::MoveLocal(Object& object, Vec3 to, float duration) {
  Handle<Object> h(object);
  return Made(impl_->CreateTweener(tween_detail::ValueDriver<Vec3>(GetPosition(h, Space::Local),
                                                                   SetPosition(h, Space::Local), {}, to),
                                   duration),
              &object);
}

namespace {

// Drives a single float and not the whole vector, so the start and end values concern this one
// axis alone.
std::unique_ptr<tween_detail::Driver> AxisDriver(Object& object, Space space, int axis, float to) {
  Handle<Object> h(object);
  return tween_detail::ValueDriver<float>(GetAxis(h, space, axis), SetAxis(h, space, axis), 0.f, to);
}

}  // namespace

Tween TweenSystem::MoveX(Object& object, float x, float duration) {
  return Made(impl_->CreateTweener(AxisDriver(object, Space::World, 0, x), duration), &object);
}
Tween TweenSystem::MoveY(Object& object, float y, float duration) {
  return Made(impl_->CreateTweener(AxisDriver(object, Space::World, 1, y), duration), &object);
}
Tween TweenSystem::MoveLocalX(Object& object, float x, float duration) {
  return Made(impl_->CreateTweener(AxisDriver(object, Space::Local, 0, x), duration), &object);
}
Tween TweenSystem::MoveLocalY(Object& object, float y, float duration) {
  return Made(impl_->CreateTweener(AxisDriver(object, Space::Local, 1, y), duration), &object);
}

Tween TweenSystem::Jump(Object& object, Vec3 to, float power, int jumps, float duration) {
  Handle<Object> h(object);
  return Made(impl_->CreateTweener(tween_detail::JumpDriver(GetPosition(h, Space::World),
                                                            SetPosition(h, Space::World), to, power, jumps),
                                   duration),
              &object);
}

Tween TweenSystem::JumpLocal(Object& object, Vec3 to, float power, int jumps, float duration) {
  Handle<Object> h(object);
  return Made(impl_->CreateTweener(tween_detail::JumpDriver(GetPosition(h, Space::Local),
                                                            SetPosition(h, Space::Local), to, power, jumps),
                                   duration),
              &object);
}

Tween TweenSystem::Rotate(Object& object, float degrees, float duration, Turn turn) {
  Handle<Object> h(object);
  return Made(impl_->CreateTweener(tween_detail::AngleDriver(GetRotation(h, Space::World),
                                                             SetRotation(h, Space::World), degrees, turn),
                                   duration),
              &object);
}

Tween TweenSystem::RotateLocal(Object& object, float degrees, float duration, Turn turn) {
  Handle<Object> h(object);
  return Made(impl_->CreateTweener(tween_detail::AngleDriver(GetRotation(h, Space::Local),
                                                             SetRotation(h, Space::Local), degrees, turn),
                                   duration),
              &object);
}

Tween TweenSystem::Scale(Object& object, Vec3 to, float duration) {
  Handle<Object> h(object);
  return Made(
      impl_->CreateTweener(tween_detail::ValueDriver<Vec3>(GetScale(h), SetScale(h), {}, to), duration),
      &object);
}

// The same factor goes to z as well.
Tween TweenSystem::Scale(Object& object, float to, float duration) {
  return Scale(object, {to, to, to}, duration);
}

// Works on the local position, so the object still follows its parent while it is punched. The
// number of swings is settled here from the duration.
Tween TweenSystem::PunchPosition(Object& object, Vec3 punch, float duration, int vibrato, float elasticity) {
  Handle<Object> h(object);
  return Made(impl_->CreateTweener(
                  tween_detail::PunchDriver(GetPosition(h, Space::Local), SetPosition(h, Space::Local), punch,
                                            Swings(vibrato, duration), elasticity),
                  duration),
              &object);
}

Tween TweenSystem::PunchScale(Object& object, Vec3 punch, float duration, int vibrato, float elasticity) {
  Handle<Object> h(object);
  return Made(impl_->CreateTweener(tween_detail::PunchDriver(GetScale(h), SetScale(h), punch,
                                                             Swings(vibrato, duration), elasticity),
                                   duration),
              &object);
}

Tween TweenSystem::PunchRotation(Object& object, float degrees, float duration, int vibrato,
                                 float elasticity) {
  Handle<Object> h(object);
  // The angle travels in x of the vector, matching what GetRotationVec reads and SetRotationVec
  // writes.
  return Made(
      impl_->CreateTweener(tween_detail::PunchDriver(GetRotationVec(h), SetRotationVec(h), {degrees, 0, 0},
                                                     Swings(vibrato, duration), elasticity),
                           duration),
      &object);
}

Tween TweenSystem::ShakePosition(Object& object, float duration, Vec3 strength, int vibrato, float randomness,
                                 Fading fading) {
  Handle<Object> h(object);
  // The corners are drawn when the tween is made, not when it starts. For a given seed, the order
  // in which shakes are made therefore decides which random numbers each one gets.
  auto corners = ShakeCorners(*impl_, duration, strength, vibrato, randomness, fading);
  return Made(
      impl_->CreateTweener(tween_detail::ShakeDriver(GetPosition(h, Space::Local),
                                                     SetPosition(h, Space::Local), std::move(corners)),
                           duration),
      &object);
}

Tween TweenSystem::ShakePosition(Object& object, float duration, float strength, int vibrato,
                                 float randomness, Fading fading) {
  return ShakePosition(object, duration, Vec3{strength, strength, strength}, vibrato, randomness, fading);
}

Tween TweenSystem::ShakeRotation(Object& object, float duration, float degrees, int vibrato, float randomness,
                                 Fading fading) {
  Handle<Object> h(object);
  // With the strength in x alone, a jolt is the cosine of its direction times the degrees and the
  // fading. For 10 degrees, a direction of 60 and a fading of 0.8 that is 10 * 0.5 * 0.8 = 4
  // degrees.
  auto corners = ShakeCorners(*impl_, duration, {degrees, 0, 0}, vibrato, randomness, fading);
  return Made(
      impl_->CreateTweener(
          tween_detail::ShakeDriver(GetRotationVec(h), SetRotationVec(h), std::move(corners)), duration),
      &object);
}

Tween TweenSystem::ShakeScale(Object& object, float duration, Vec3 strength, int vibrato, float randomness,
                              Fading fading) {
  Handle<Object> h(object);
  auto corners = ShakeCorners(*impl_, duration, strength, vibrato, randomness, fading);
  return Made(
      impl_->CreateTweener(tween_detail::ShakeDriver(GetScale(h), SetScale(h), std::move(corners)), duration),
      &object);
}

Tween TweenSystem::ShakeScale(Object& object, float duration, float strength, int vibrato, float randomness,
                              Fading fading) {
  return ShakeScale(object, duration, Vec3{strength, strength, strength}, vibrato, randomness, fading);
}

Tween TweenSystem::Path(Object& object, std::vector<Vec3> waypoints, float duration, PathOptions options) {
  // Checked before a node is created, so a refused call leaves nothing in the list.
  if (waypoints.empty()) throw std::logic_error("a path tween needs at least one waypoint");
  Handle<Object> h(object);
  Setter<float> turn;
  // Uses the same space as the position, so that the direction of the course and the angle written
  // are measured in one frame. Without AlongPath the setter stays empty.
  if (options.orient == Orient::AlongPath) turn = SetRotation(h, options.space);
  return Made(impl_->CreateTweener(tween_detail::PathDriver(
                                       GetPosition(h, options.space), SetPosition(h, options.space),
                                       std::move(turn), std::move(waypoints), options.shape, options.ends),
                                   duration),
              &object);
}

// The type comes from `to` alone, because type_identity_t keeps the functions out of deduction.
// That lets lambdas be passed directly, and it means that an end value of 1 makes an int tween and
// 1.f a float one.
template <TweenValue T>
Tween TweenSystem::To(std::type_identity_t<std::function<T()>> get,
                      std::type_identity_t<std::function<void(T)>> set, T to, float duration) {
  // An empty function would otherwise throw only when it is first called, far from the code that
  // made the tween.
  if (!get || !set) throw std::logic_error("a value tween needs a getter and a setter");
  return Made(
      impl_->CreateTweener(tween_detail::ValueDriver<T>(std::move(get), std::move(set), T{}, to), duration),
      nullptr);
}

template <TweenValue T>
Tween TweenSystem::Value(T from, T to, float duration, std::type_identity_t<std::function<void(T)>> set) {
  if (!set) throw std::logic_error("a value tween needs a setter");
  // The start value is given and the getter is empty, the reverse of To, which passes a getter and
  // a blank start.
  return Made(impl_->CreateTweener(tween_detail::ValueDriver<T>({}, std::move(set), from, to), duration),
              nullptr);
}

// The template bodies are in this source file, so other files can link only to the types
// instantiated here. A type added to TweenValue needs a line for To and one for Value.
template Tween TweenSystem::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween TweenSystem::To<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween TweenSystem::To<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween TweenSystem::To<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween TweenSystem::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween TweenSystem::Value<float>(float, float, float, std::function<void(float)>);
template Tween TweenSystem::Value<int>(int, int, float, std::function<void(int)>);
template Tween TweenSystem::Value<Vec2>(Vec2, Vec2, float, std::function<void(Vec2)>);
template Tween TweenSystem::Value<Vec3>(Vec3, Vec3, float, std::function<void(Vec3)>);
template Tween TweenSystem::Value<Color>(Color, Color, float, std::function<void(Color)>);

Tween TweenSystem::Fade(std::function<float()> get, std::function<void(float)> set, float to,
                        float duration) {
  if (!get || !set) throw std::logic_error("a fade needs a getter and a setter of the opacity");
  return Made(impl_->CreateTweener(tween_detail::FadeDriver(std::move(get), std::move(set), to), duration),
              nullptr);
}

// The return expression says eng::Sequence because inside the class the plain name means this
// method. The node goes into the same list as the tweens and is advanced there like them.
Sequence TweenSystem::Sequence() { return eng::Sequence(Handle<Node>(&impl_->Create(Node::Kind::Sequence))); }

namespace {

// An empty id matches nothing; otherwise a call with an empty id would reach every tween that was
// never named. The predicate holds a view of the caller's text, so it must not be kept beyond the
// call.
auto ById(std::string_view id) {
  return [id](const Node& n) { return !id.empty() && n.id == id; };
}
auto ByTarget(const Lifetime& target) {
  // Compares the address of the life token, the same one that Made stores, so two targets are told
  // apart by identity.
  return [life = target.LifeToken().get()](const Node& n) { return n.target.get() == life; };
}
auto Any() {
  return [](const Node&) { return true; };
}

}  // namespace

int TweenSystem::Pause(std::string_view id) { return impl_->ForEach(ById(id), tween_detail::Pause); }
int TweenSystem::Pause(const Lifetime& target) {
  return impl_->ForEach(ByTarget(target), tween_detail::Pause);
}
int TweenSystem::Play(std::string_view id) { return impl_->ForEach(ById(id), tween_detail::Play); }
int TweenSystem::Play(const Lifetime& target) { return impl_->ForEach(ByTarget(target), tween_detail::Play); }
int TweenSystem::Complete(std::string_view id, Callbacks callbacks) {
  // The lambda carries the callback choice along, since the action is given nothing but the node.
  return impl_->ForEach(ById(id), [callbacks](Node& n) { tween_detail::Complete(n, callbacks); });
}
int TweenSystem::Complete(const Lifetime& target, Callbacks callbacks) {
  return impl_->ForEach(ByTarget(target), [callbacks](Node& n) { tween_detail::Complete(n, callbacks); });
}
int TweenSystem::Kill(std::string_view id, KillMode mode) {
  return impl_->ForEach(ById(id), [mode](Node& n) { tween_detail::Kill(n, mode); });
}
int TweenSystem::Kill(const Lifetime& target, KillMode mode) {
  return impl_->ForEach(ByTarget(target), [mode](Node& n) { tween_detail::Kill(n, mode); });
}
int TweenSystem::Restart(std::string_view id) { return impl_->ForEach(ById(id), tween_detail::Restart); }
int TweenSystem::Restart(const Lifetime& target) {
  return impl_->ForEach(ByTarget(target), tween_detail::Restart);
}
int TweenSystem::KillAll(KillMode mode) {
  // Needs a predicate of its own, as ById would pass over the tweens without an id.
  return impl_->ForEach(Any(), [mode](Node& n) { tween_detail::Kill(n, mode); });
}

bool TweenSystem::IsTweening(std::string_view id) const {
  const auto match = ById(id);
  // Dead nodes can remain in the list until the next Advance clears them, and the members of
  // sequences are in it too, so both are filtered out. Paused tweens count.
  return std::any_of(impl_->nodes.begin(), impl_->nodes.end(),
                     [&](const auto& n) { return !n->dead && !n->parent && match(*n); });
}

bool TweenSystem::IsTweening(const Lifetime& target) const {
  const auto match = ByTarget(target);
  return std::any_of(impl_->nodes.begin(), impl_->nodes.end(),
                     [&](const auto& n) { return !n->dead && !n->parent && match(*n); });
}

// Applies the same filter as IsTweening; the size of the list would also count dead nodes and
// members of sequences.
int TweenSystem::Count() const {
  return int(std::count_if(impl_->nodes.begin(), impl_->nodes.end(),
                           [](const auto& n) { return !n->dead && !n->parent; }));
}

}  // namespace eng
