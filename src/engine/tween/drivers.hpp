// The drivers behind the tween kinds: plain values, angles, opacities, jumps, punches, shakes and paths. Each
// reads its start through a getter when its tween first plays and writes through a setter.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/node.hpp"

namespace eng::tween_detail {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

// From the getter's value to `end`; without a getter, from `start`.
template <TweenValue T>
std::unique_ptr<Driver> ValueDriver(Getter<T> get, Setter<T> set, T start, T end);
std::unique_ptr<Driver> AngleDriver(Getter<float> get, Setter<float> set, float end, Turn turn);
std::unique_ptr<Driver> FadeDriver(Getter<float> get, Setter<float> set, float end);
std::unique_ptr<Driver> JumpDriver(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float power, int jumps);
std::unique_ptr<Driver> PunchDriver(Getter<Vec3> get, Setter<Vec3> set, Vec3 punch, int swings,
                                    float elasticity);
// `offsets` are the corners of the shake, the first and the last at the start value.
std::unique_ptr<Driver> ShakeDriver(Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> offsets);
// `turn` (may be empty) receives the direction of travel in degrees when the path orients its object.
std::unique_ptr<Driver> PathDriver(Getter<Vec3> get, Setter<Vec3> set, Setter<float> turn,
                                   std::vector<Vec3> waypoints, PathShape shape, PathCurve::Ends ends);

}  // namespace eng::tween_detail
