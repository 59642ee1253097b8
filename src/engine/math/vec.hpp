// Small value types for positions, sizes and colours shared by every engine concern.
#pragma once
#include <cmath>

namespace eng {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is expected and gets z = 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// Linear colour channels in 0..1, straight (not premultiplied) alpha.
struct Color {
  // Opaque white by default, which changes nothing when multiplied in as a tint.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  // Parses "#RRGGBB" or "#RRGGBBAA"; returns false on anything else.
  static bool Parse(const char* text, Color& out);
};

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  // All four edges count as inside, so a point on the border shared by two rectangles is in both.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
  constexpr bool operator==(const Rect&) const = default;
};

constexpr float kDegToRad = 3.14159265358979323846f / 180.f;

// Turns x towards y: (1, 0) by 90 degrees gives (0, 1), up to rounding.
inline Vec2 Rotate(Vec2 v, float degrees) {
  const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// t is not clamped, so values outside 0 to 1 extrapolate: from 0 to 10 at 1.5 gives 15.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
inline Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// A 2D affine transform: p' = (a c; b d) p + (tx, ty).
struct Affine {
  // The defaults are the identity.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  // Scales first, then turns, then moves: t = (5, 0), 90 degrees and s = (2, 1) take (1, 0) to (2,
  // 0), (0, 2) and finally (5, 2).
  static Affine TRS(Vec2 t, float degrees, Vec2 s) {
    const float co = std::cos(degrees * kDegToRad), si = std::sin(degrees * kDegToRad);
    return {co * s.x, si * s.x, -si * s.y, co * s.y, t.x, t.y};
  }
  // The right operand acts first: (A * B).Apply(p) equals A.Apply(B.Apply(p)) up to rounding, so
  // swapping the operands changes the result.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out the translation, as suits directions and offsets between points.
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine Inverse() const {
    const float det = a * d - b * c;
    // A transform that flattens the plane, such as a scale of 0 on one axis, has no inverse;
    // callers get the identity and no sign of failure.
    if (det == 0) return {};
    const float id = 1.f / det;
    Affine r{d * id, -b * id, -c * id, a * id, 0, 0};
    // Uses the already inverted linear part to undo the move: a scale of 2 with tx = 6 inverts to
    // a scale of 0.5 with tx = -3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
  }
  float RotationDegrees() const { return std::atan2(b, a) / kDegToRad; }
  // A mirror shows up as a negative y scale, whichever axis was flipped: flipping x alone reads as
  // 180 degrees with scale (1, -1).
  Vec2 Scale() const { return {std::sqrt(a * a + b * b), (a * d - b * c) / std::sqrt(a * a + b * b)}; }
};

}  // namespace eng
