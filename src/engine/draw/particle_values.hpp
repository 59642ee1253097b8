// The values a particle effect is described with in content: random ranges, curves and colour gradients over
// a particle's life, the emitter's shape and its bursts, and the small seeded random source that makes an
// effect play the same way every time from the same seed.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/codec.hpp"
#include "engine/math/vec.hpp"

namespace eng {

// xorshift64*: the same sequence on every platform and library, which the standard distributions do not
// promise.
class ParticleRandom {
 public:
  explicit ParticleRandom(std::uint64_t seed = 1);
  std::uint32_t Next();
  float Unit();  // [0, 1)
  float Between(float a, float b) { return a + (b - a) * Unit(); }

 private:
  std::uint64_t state_;
};

// `2.5` or `[1, 4]`: a value picked evenly between min and max.
struct FloatRange {
  float min = 0, max = 0;
  float Pick(ParticleRandom& random) const { return random.Between(min, max); }
};

// `"#FFC93C"` or `["#FFC93C", "#FF8A3D"]`: a colour picked between two.
struct ColorRange {
  Color a, b;
  Color Pick(ParticleRandom& random) const { return Lerp(a, b, random.Unit()); }
};

// A multiplier over a particle's life (t from 0 to 1): `0.5` or keys `[[0, 0], [0.2, 1], [1, 0]]`, linear
// between keys, held past the ends. No keys is 1 throughout.
struct LifeCurve {
  std::vector<Vec2> keys;  // (t, value), t increasing
  float At(float t) const;
};

// A colour over a particle's life: `"#FFFFFF"` or keys `[[0, "#FFFFFF"], [1, "#EF476F00"]]`. No keys is
// white.
struct Gradient {
  struct Key {
    float t = 0;
    Color color;
  };
  std::vector<Key> keys;
  Color At(float t) const;
};

enum class EmitterShapeType : std::uint8_t { Point, Circle, Box, Cone };

// Where particles start and which way they fly, in the emitter's space: a point (every direction), a circle
// (outwards, from inside it or its rim), a box (along `rotation`'s up) or a cone (up, within `angle` of it,
// from a base of `radius`). `rotation` turns the whole shape (degrees).
struct EmitterShape {
  EmitterShapeType type = EmitterShapeType::Point;
  float radius = 0;
  Vec2 size;         // box
  float angle = 25;  // cone: half the opening, degrees
  float rotation = 0;
  bool edge = false;  // circle: start on the rim
};

// `count` particles at `time` seconds into each cycle, repeated `cycles` times `interval` seconds apart.
struct ParticleBurst {
  float time = 0;
  FloatRange count{10, 10};
  int cycles = 1;
  float interval = 0.1f;
};

template <>
struct Codec<FloatRange> {
  static void Read(const Value& v, FloatRange& out, BuildContext& ctx);
};
template <>
struct Codec<ColorRange> {
  static void Read(const Value& v, ColorRange& out, BuildContext& ctx);
};
template <>
struct Codec<LifeCurve> {
  static void Read(const Value& v, LifeCurve& out, BuildContext& ctx);
};
template <>
struct Codec<Gradient> {
  static void Read(const Value& v, Gradient& out, BuildContext& ctx);
};

}  // namespace eng
