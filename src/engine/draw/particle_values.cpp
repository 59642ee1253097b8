/*
 * Turns content values into the ranges, curves and gradients that particles sample, and supplies
 * the random numbers they are picked with. The codecs accept a single value or a list and reject
 * bad lists with an error at the offending value, so At can rely on keys read from content being
 * in order of time.
 */
#include "engine/draw/particle_values.hpp"

#include <algorithm>

#include "engine/assets/type_registry.hpp"

namespace eng {

namespace {

const bool registered = [] {
  EnumNames<EmitterShapeType>::Set({{"Point", EmitterShapeType::Point},
                                    {"Circle", EmitterShapeType::Circle},
                                    {"Box", EmitterShapeType::Box},
                                    {"Cone", EmitterShapeType::Cone}});
  RegisterRecord<EmitterShape>("EmitterShape", [](auto& t) {
    t.Field("type", &EmitterShape::type);
    t.Field("radius", &EmitterShape::radius);
    t.Field("size", &EmitterShape::size);
    t.Field("angle", &EmitterShape::angle);
    t.Field("rotation", &EmitterShape::rotation);
    t.Field("edge", &EmitterShape::edge);
  });
  return RegisterRecord<ParticleBurst>("ParticleBurst", [](auto& t) {
    t.Field("time", &ParticleBurst::time);
    t.Field("count", &ParticleBurst::count);
    t.Field("cycles", &ParticleBurst::cycles);
    t.Field("interval", &ParticleBurst::interval);
  });
}();

// Scatters neighbouring seeds such as 1 and 2 into very different starting states.
std::uint64_t SplitMix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

ParticleRandom::ParticleRandom(std::uint64_t seed) : state_(SplitMix(seed)) {
  // Shifts and xors of zero give zero, so a zero state would return 0 forever.
  if (state_ == 0) state_ = 0x2545F4914F6CDD1Dull;
}

std::uint32_t ParticleRandom::Next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return std::uint32_t((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

// Keeps the top 24 bits, which a float holds exactly. The largest result is 16777215 / 16777216,
// so 1 is never returned.
float ParticleRandom::Unit() { return float(Next() >> 8) * (1.f / 16777216.f); }

float LifeCurve::At(float t) const {
  if (keys.empty()) return 1;
  if (t <= keys.front().x) return keys.front().y;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].x) {
      const Vec2 a = keys[i - 1], b = keys[i];
      // With keys (0, 0), (0.2, 1), (1, 0), t = 0.6 lies halfway between the last two and gives
      // 0.5. Two keys at one time make a jump: the earlier value holds at that time, the later one
      // just after it.
      return b.x > a.x ? Lerp(a.y, b.y, (t - a.x) / (b.x - a.x)) : b.y;
    }
  return keys.back().y;
}

Color Gradient::At(float t) const {
  if (keys.empty()) return {};
  if (t <= keys.front().t) return keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i)
    if (t <= keys[i].t) {
      const Key &a = keys[i - 1], &b = keys[i];
      return b.t > a.t ? Lerp(a.color, b.color, (t - a.t) / (b.t - a.t)) : b.color;
    }
  return keys.back().color;
}

void Codec<FloatRange>::Read(const Value& v, FloatRange& out, BuildContext&) {
  if (!v.IsList()) {
    out.min = out.max = v.AsFloat();
    return;
  }
  const auto l = v.List();
  if (l.size() != 2) throw v.Error("", "expected a number or [min, max]");
  out = {l[0].AsFloat(), l[1].AsFloat()};
  if (out.max < out.min) throw v.Error("", "the range's max is below its min");
}

void Codec<ColorRange>::Read(const Value& v, ColorRange& out, BuildContext& ctx) {
  if (!v.IsList()) {
    Codec<Color>::Read(v, out.a, ctx);
    // Equal ends give a fixed colour, yet Pick still takes a random draw, so switching between one
    // colour and two leaves the later draws unchanged.
    out.b = out.a;
    return;
  }
  const auto l = v.List();
  if (l.size() != 2) throw v.Error("", "expected a colour or [colour, colour]");
  Codec<Color>::Read(l[0], out.a, ctx);
  Codec<Color>::Read(l[1], out.b, ctx);
}

namespace {

// Keys as [t, something], t within 0..1 and increasing; `read` takes the second entry.
template <class F>
void ReadKeys(const Value& v, F&& read) {
  // Below every allowed time, so a first key at 0 passes the order check.
  float last = -1;
  for (const Value& key : v.List()) {
    const auto pair = key.List();
    if (pair.size() != 2) throw key.Error("", "a key is written [t, value]");
    const float t = pair[0].AsFloat();
    if (t < 0 || t > 1) throw pair[0].Error("", "a key's time runs from 0 to 1");
    // Equal times are accepted, which is how content writes a sudden change.
    if (t < last) throw pair[0].Error("", "keys must be in order of time");
    last = t;
    read(t, pair[1]);
  }
}

}  // namespace

void Codec<LifeCurve>::Read(const Value& v, LifeCurve& out, BuildContext&) {
  // Clearing first makes content replace existing keys instead of adding to them.
  out.keys.clear();
  if (!v.IsList()) {
    // A lone value becomes one key, which At holds for the whole life.
    out.keys.push_back({0, v.AsFloat()});
    return;
  }
  ReadKeys(v, [&](float t, const Value& value) { out.keys.push_back({t, value.AsFloat()}); });
}

void Codec<Gradient>::Read(const Value& v, Gradient& out, BuildContext& ctx) {
  out.keys.clear();
  if (!v.IsList()) {
    out.keys.push_back({0, {}});
    Codec<Color>::Read(v, out.keys.back().color, ctx);
    return;
  }
  ReadKeys(v, [&](float t, const Value& value) {
    out.keys.push_back({t, {}});
    Codec<Color>::Read(value, out.keys.back().color, ctx);
  });
}

}  // namespace eng
