// Small vector, colour and matrix types shared by the whole engine.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace tv {

constexpr float kPi = 3.14159265358979323846f;
// The standard trigonometric functions work in radians, while the angles taken and returned by
// these types are in degrees.
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares the components exactly, with no tolerance, so two results that differ only by
  // rounding are unequal.
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when only comparing lengths; the limit compared against must then be
  // squared too.
  constexpr float SqrLength() const { return x * x + y * y; }
  // A vector of length 1e-6 or less comes back as zero instead of being divided by almost nothing,
  // so callers cannot assume the result has length 1.
  Vec2 Normalized() const { float l = Length(); return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{}; }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
  static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  // t is not clamped: 1.5 goes past b by half the distance from a to b.
  static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  // Signed angle in degrees from a to b, counter-clockwise positive.
  static float SignedAngle(Vec2 a, Vec2 b) {
    // The arguments are the cross and dot products, both scaled by the same two lengths, so the
    // inputs need not be normalized. From (1, 0) to (0, 1) this is atan2(1, 0), or 90; swapped, it
    // is -90.
    return std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y) * kRad2Deg;
  }
  static float Angle(Vec2 a, Vec2 b) { return std::fabs(SignedAngle(a, b)); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is expected and gets z = 0. Going back
  // takes a call to xy(), which drops z.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3 operator*(Vec3 o) const { return {x * o.x, y * o.y, z * o.z}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float SqrLength() const { return x * x + y * y + z * z; }
  Vec3 Normalized() const { float l = Length(); return l > 1e-6f ? *this / l : Vec3{}; }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
};

struct Color {
  // A default colour is opaque white, unlike the vectors, which start at zero.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  static Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // "#rgb", "#rrggbb", "#rrggbbaa" or a few names ("white", "black", "red", "green", "blue",
  // "yellow", "clear"). Returns false and leaves *out alone on anything else.
  static bool Parse(const std::string& text, Color* out);
  std::string ToHex() const;  // "#rrggbbaa"
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Column-major affine transform in 3D; only the parts a 2D game needs.
struct Mat4 {
  // Starts as the identity, so a default-constructed matrix leaves points where they are.
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  static Mat4 Identity() { return {}; }
  // Translation * rotation (Euler degrees, applied Z, then X, then Y) * scale.
  static Mat4 TRS(Vec3 t, Vec3 eulerDeg, Vec3 s);
  Mat4 operator*(const Mat4& o) const;
  Vec3 MultiplyPoint(Vec3 p) const;
  Vec3 MultiplyVector(Vec3 v) const;
  // Relies on the bottom row being 0, 0, 0, 1. A matrix with a zero scale has no inverse; the
  // result then sends every point to the origin, so a round trip does not restore it.
  Mat4 Inverse() const;  // affine inverse
};

// The upper bound is applied last, so if lo is greater than hi the result is hi.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float MoveTowards(float cur, float target, float maxDelta) {
  // Landing exactly on the target keeps repeated calls from stepping back and forth across it: 9.5
  // towards 10 by 1 gives 10, while 5 towards 2 by 1 gives 4. maxDelta should not be negative, as
  // that moves away from the target.
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + (target > cur ? maxDelta : -maxDelta);
}
// Angle wrapped to (-180, 180].
inline float WrapAngle(float deg) {
  // fmod keeps the sign and leaves a value strictly between -360 and 360, so one shift is enough:
  // 270 becomes -90 and -190 becomes 170. The lower bound is excluded, so -180 becomes 180.
  deg = std::fmod(deg, 360.f);
  if (deg > 180.f) deg -= 360.f;
  if (deg <= -180.f) deg += 360.f;
  return deg;
}

}  // namespace tv
