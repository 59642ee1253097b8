/*
 * Turns eased progress into values and hands them to a setter; the factories at the end wrap each
 * kind of motion as a Driver. Start must run before Distance or Apply, because it reads the
 * current value and settles the start and the change, or the curve, from it. Apply works from that
 * fixed start rather than from the last value written, so errors do not build up from call to
 * call. Progress may run past 0 or 1 with an overshooting ease: some drivers follow it, others
 * clamp it.
 */
#include "engine/tween/drivers.hpp"

#include <algorithm>
#include <cmath>

namespace eng::tween_detail {
namespace {

// Arithmetic over the value types, so that one driver serves them all.
float Add(float a, float b) { return a + b; }
Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
float Sub(float a, float b) { return a - b; }
Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
float Mul(float a, float k) { return a * k; }
Vec2 Mul(Vec2 a, float k) { return a * k; }
Vec3 Mul(Vec3 a, float k) { return a * k; }
Color Mul(Color a, float k) { return {a.r * k, a.g * k, a.b * k, a.a * k}; }
double Size(float a) { return std::fabs(a); }
double Size(Vec2 a) { return a.Length(); }
double Size(Vec3 a) { return a.Length(); }
// Alpha counts as a fourth dimension, so a pure fade of a color has a distance too.
double Size(Color a) { return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a); }
float Snap(float a) { return std::round(a); }
Vec2 Snap(Vec2 a) { return {Snap(a.x), Snap(a.y)}; }
Vec3 Snap(Vec3 a) { return {Snap(a.x), Snap(a.y), Snap(a.z)}; }
Color Snap(Color a) { return {Snap(a.r), Snap(a.g), Snap(a.b), Snap(a.a)}; }

// Whole numbers run through floats and round to the nearest.
template <class T>
struct Arith {
  using Work = T;
  static Work In(T v) { return v; }
  static T Out(Work v) { return v; }
};
// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The work type is float, which holds
// every whole number exactly only up to 16,777,216.
template <>
struct Arith<int> {
  using Work = float;
  static Work In(int v) { return float(v); }
  static int Out(Work v) { return int(std::lround(v)); }
};

template <class T>
class Value final : public Driver {
  using A = Arith<T>;
  using W = typename A::Work;

 public:
  Value(Getter<T> get, Setter<T> set, T start, T end)
      : get_(std::move(get)), set_(std::move(set)), start_(A::In(start)), end_(A::In(end)) {}

  void Start(const StartInfo& info) override {
    // Without a getter the start given to the constructor stands.
    if (get_) start_ = A::In(get_());
    W target = info.relative ? Add(start_, end_) : end_;
    // A "from" tween runs backwards to the current value. With a current value of 2 and an end of
    // 10, the plain change is 8 and the relative one 10 (2 to 12); with `from` they become 10 to 2
    // and 12 to 2. The swap must follow the relative sum, which needs the original start.
    if (info.from) std::swap(start_, target);
    change_ = Sub(target, start_);
    snapping_ = info.snapping;
  }
  double Distance() const override { return Size(change_); }
  void Apply(float e, int loop) override {
    // Each finished loop adds one whole change, so loops carry on from one another: with a change
    // of 10, loop 2 at e = 0.5 is 25 past the start.
    W v = Add(start_, Mul(change_, float(loop) + e));
    if (snapping_) v = Snap(v);
    set_(Finish(A::Out(v)));
  }

  // A fade keeps its opacity within 0..1 whatever the ease does.
  bool clampToUnit = false;

 private:
  T Finish(T v) const {
    // The clamp compiles only for float, so `if constexpr` drops it for the other value types.
    if constexpr (std::is_same_v<T, float>)
      if (clampToUnit) return std::clamp(v, 0.f, 1.f);
    return v;
  }

  Getter<T> get_;
  Setter<T> set_;
  W start_{}, end_{}, change_{};
  bool snapping_ = false;
};

// Angles: the shortest way settles the end within half a turn of the start once the start is known.
class Angle final : public Driver {
 public:
  Angle(Getter<float> get, Setter<float> set, float end, Turn turn)
      : get_(std::move(get)), set_(std::move(set)), end_(end), turn_(turn) {}
  void Start(const StartInfo& info) override {
    // Always reads the getter, which must therefore be set; there is no start value to fall back
    // on.
    start_ = get_();
    float target = info.relative ? start_ + end_ : end_;
    if (info.from) std::swap(start_, target);
    change_ = target - start_;
    // Brings the change into -180..180. From 350 to 10 the change of -340 becomes 20, so the value
    // runs up to 370, the same direction as 10. A full turn of 360 becomes 0, so this mode cannot
    // spin. It comes after the relative and from steps so that it sees the final change.
    if (turn_ == Turn::Shortest) change_ = std::remainder(change_, 360.f);
    snapping_ = info.snapping;
  }
  double Distance() const override { return std::fabs(change_); }
  void Apply(float e, int loop) override {
    const float v = start_ + change_ * (float(loop) + e);
    set_(snapping_ ? std::round(v) : v);
  }

 private:
  Getter<float> get_;
  Setter<float> set_;
  float end_, start_ = 0, change_ = 0;
  Turn turn_;
  bool snapping_ = false;
};

class Jump final : public Driver {
 public:
  // At least one hop, so a count of zero or less still jumps once.
  Jump(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float power, int jumps)
      : get_(std::move(get)), set_(std::move(set)), end_(end), power_(power), jumps_(std::max(jumps, 1)) {}
  void Start(const StartInfo& info) override {
    start_ = get_();
    Vec3 target = info.relative ? start_ + end_ : end_;
    if (info.from) std::swap(start_, target);
    change_ = target - start_;
  }
  double Distance() const override { return change_.Length(); }
  void Apply(float e, int loop) override {
    Vec3 p = start_ + change_ * (float(loop) + e);
    // Each hop is a parabola over its share of the progress, peaking at `power` above the straight line.
    const float phase = e * float(jumps_);
    // `s` is the position within the current hop, 0 to 1. With 2 jumps, e = 0.25 gives phase 0.5
    // and the top of the first hop. From e = 1 on it stays 0, so an overshooting ease does not
    // begin another hop.
    const float s = e >= 1 ? 0.f : phase - std::floor(phase);
    // s * (1 - s) peaks at 0.25, so the factor 4 makes the peak exactly `power_`.
    p.y += power_ * 4 * s * (1 - s);
    set_(p);
  }

 private:
  Getter<Vec3> get_;
  Setter<Vec3> set_;
  Vec3 end_, start_, change_;
  float power_;
  int jumps_;
};

class Punch final : public Driver {
 public:
  // At least two swings keep the first peak at or before a quarter of the way, so the fade in
  // Apply never divides by zero.
  Punch(Getter<Vec3> get, Setter<Vec3> set, Vec3 punch, int swings, float elasticity)
      : get_(std::move(get)),
        set_(std::move(set)),
        punch_(punch),
        swings_(std::max(swings, 2)),
        elasticity_(std::clamp(elasticity, 0.f, 1.f)) {}
  // Relative and from have no meaning here: the motion leaves the current value and comes back to
  // it.
  void Start(const StartInfo&) override { start_ = get_(); }
  void Apply(float e, int) override {
    // Full strength until the first swing peaks, then fading in a straight line to rest at the end.
    const float firstPeak = 0.5f / float(swings_);
    const float u = std::clamp(e, 0.f, 1.f);
    // With 4 swings the first peak is at u = 0.125; at u = 0.5625 the strength is 0.4375 / 0.875,
    // or half.
    const float envelope = u <= firstPeak ? 1.f : (1 - u) / (1 - firstPeak);
    // Each swing is half a sine wave, so swings alternate between the punch direction and its
    // opposite.
    float wave = std::sin(3.14159265f * float(swings_) * u);
    // Only the swings to the opposite side are scaled: an elasticity of 0 removes them, 1 leaves
    // them as they are.
    if (wave < 0) wave *= elasticity_;
    set_(u >= 1 ? start_ : start_ + punch_ * (envelope * wave));
  }

 private:
  Getter<Vec3> get_;
  Setter<Vec3> set_;
  Vec3 punch_, start_;
  int swings_;
  float elasticity_;
};

class Shake final : public Driver {
 public:
  Shake(Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> offsets)
      : get_(std::move(get)), set_(std::move(set)), offsets_(std::move(offsets)) {}
  void Start(const StartInfo&) override { start_ = get_(); }
  void Apply(float e, int) override {
    // Needs at least two offsets, since a pair of neighbours is read below. The shake comes to
    // rest at the start only when the last offset is zero.
    const size_t last = offsets_.size() - 1;
    const float f = std::clamp(e, 0.f, 1.f) * float(last);
    // The cap keeps i + 1 inside the list at the very end. With 5 offsets, e = 0.3 gives f = 1.2,
    // a fifth of the way from offset 1 to 2; e = 1 gives f = 4, where i stays 3 and the blend is
    // 1.
    const size_t i = std::min(size_t(f), last - 1);
    set_(start_ + Lerp(offsets_[i], offsets_[i + 1], f - float(i)));
  }

 private:
  Getter<Vec3> get_;
  Setter<Vec3> set_;
  std::vector<Vec3> offsets_;
  Vec3 start_;
};

class Path final : public Driver {
 public:
  Path(Getter<Vec3> get, Setter<Vec3> set, Setter<float> turn, std::vector<Vec3> waypoints, PathShape shape,
       PathCurve::Ends ends)
      : get_(std::move(get)),
        set_(std::move(set)),
        turn_(std::move(turn)),
        waypoints_(std::move(waypoints)),
        shape_(shape),
        ends_(ends) {}
  void Start(const StartInfo& info) override {
    const Vec3 start = get_();
    std::vector<Vec3> points;
    points.reserve(waypoints_.size() + 1);
    points.push_back(start);
    // Relative waypoints are all measured from the start, not from one another: a start at x = 5
    // with waypoints 1 and 3 passes through 6 and 8.
    for (Vec3 w : waypoints_) points.push_back(info.relative ? start + w : w);
    // Reversing the whole list makes the path begin at the last waypoint and end at the current
    // position.
    if (info.from) std::reverse(points.begin(), points.end());
    curve_ = PathCurve(std::move(points), shape_, ends_);
  }
  double Distance() const override { return curve_.Length(); }
  void Apply(float e, int) override {
    // Progress is measured along the length of the curve, so unevenly spaced waypoints do not
    // change the speed.
    const float d = e * curve_.Length();
    set_(curve_.PointAt(d));
    if (turn_) {
      const Vec2 dir = curve_.DirectionAt(d);
      // In degrees, with 0 along positive x and 90 along positive y.
      turn_(std::atan2(dir.y, dir.x) / kDegToRad);
    }
  }

 private:
  Getter<Vec3> get_;
  Setter<Vec3> set_;
  Setter<float> turn_;
  std::vector<Vec3> waypoints_;
  PathShape shape_;
  PathCurve::Ends ends_;
  PathCurve curve_;
};

}  // namespace

template <TweenValue T>
std::unique_ptr<Driver> ValueDriver(Getter<T> get, Setter<T> set, T start, T end) {
  return std::make_unique<Value<T>>(std::move(get), std::move(set), start, end);
}
// The template body is visible only in this source file, so each value type needs its
// instantiation here or callers fail to link. A new type also needs its own Add, Sub, Mul, Size
// and Snap.
template std::unique_ptr<Driver> ValueDriver<float>(Getter<float>, Setter<float>, float, float);
template std::unique_ptr<Driver> ValueDriver<int>(Getter<int>, Setter<int>, int, int);
template std::unique_ptr<Driver> ValueDriver<Vec2>(Getter<Vec2>, Setter<Vec2>, Vec2, Vec2);
template std::unique_ptr<Driver> ValueDriver<Vec3>(Getter<Vec3>, Setter<Vec3>, Vec3, Vec3);
template std::unique_ptr<Driver> ValueDriver<Color>(Getter<Color>, Setter<Color>, Color, Color);

std::unique_ptr<Driver> AngleDriver(Getter<float> get, Setter<float> set, float end, Turn turn) {
  return std::make_unique<Angle>(std::move(get), std::move(set), end, turn);
}

std::unique_ptr<Driver> FadeDriver(Getter<float> get, Setter<float> set, float end) {
  // The start of 0 only fills the argument; Start replaces it with what the getter returns.
  auto d = std::make_unique<Value<float>>(std::move(get), std::move(set), 0.f, end);
  d->clampToUnit = true;
  return d;
}

std::unique_ptr<Driver> JumpDriver(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float power, int jumps) {
  return std::make_unique<Jump>(std::move(get), std::move(set), end, power, jumps);
}

std::unique_ptr<Driver> PunchDriver(Getter<Vec3> get, Setter<Vec3> set, Vec3 punch, int swings,
                                    float elasticity) {
  return std::make_unique<Punch>(std::move(get), std::move(set), punch, swings, elasticity);
}

std::unique_ptr<Driver> ShakeDriver(Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> offsets) {
  return std::make_unique<Shake>(std::move(get), std::move(set), std::move(offsets));
}

std::unique_ptr<Driver> PathDriver(Getter<Vec3> get, Setter<Vec3> set, Setter<float> turn,
                                   std::vector<Vec3> waypoints, PathShape shape, PathCurve::Ends ends) {
  return std::make_unique<Path>(std::move(get), std::move(set), std::move(turn), std::move(waypoints), shape,
                                ends);
}

}  // namespace eng::tween_detail
