/*
 * Small value types for vectors, rotations, colours and rectangles, with the arithmetic that joins
 * them. Everything is passed and returned by value, and the operations hold no shared state.
 * Rotations are built from an axis or Euler angles, combined by multiplication and applied by
 * multiplying a vector. Equality compares floats exactly, so computed values may need a tolerance
 * instead.
 */
#pragma once
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
  friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
  friend Vec3 operator*(float s, Vec3 a) { return a * s; }
  friend Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
  Vec3& operator+=(Vec3 b) { return *this = *this + b; }
  friend bool operator==(Vec3, Vec3) = default;
  static Vec3 one() { return {1, 1, 1}; }
};

inline Vec3 scale(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline float dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Order matters: x cross y gives z, and swapping the arguments flips the sign.
inline Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float length(Vec3 a) {
  return std::sqrt(dot(a, a));
}
inline float distance(Vec3 a, Vec3 b) {
  return length(a - b);
}
inline Vec3 normalized(Vec3 a) {
  float l = length(a);
  // A vector too short to have a direction gives zero instead of dividing by almost nothing.
  return l > 1e-12f ? a / l : Vec3{};
}
inline Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}
// t is not clamped, so it can extrapolate: from 2 to 6 at t = 1.5 gives 8.
inline float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

// Unit quaternion. Euler angles are degrees, applied z first, then x, then y, about fixed axes.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static Quat identity() { return {}; }
  static Quat angleAxis(float degrees, Vec3 axis);
  static Quat euler(Vec3 degrees);
  static Quat euler(float x, float y, float z) { return euler(Vec3{x, y, z}); }
  // Canonical angles: each in [0, 360), x within 90 degrees of 0.
  Vec3 eulerAngles() const;

  // The inverse rotation, but only for a unit quaternion.
  Quat conjugate() const { return {-x, -y, -z, w}; }
  Quat normalized() const;
  // The right-hand rotation applies first: (a * b) * v equals a * (b * v).
  friend Quat operator*(Quat a, Quat b);
  friend Vec3 operator*(Quat q, Vec3 v);
  // Compares components, so q and -q differ although they are the same rotation; angleBetween
  // gives 0 for them.
  friend bool operator==(Quat, Quat) = default;
};

float dot(Quat a, Quat b);
// Angle in degrees between two rotations (0 when they are the same orientation).
float angleBetween(Quat a, Quat b);
// Falls back to nlerp when the two are nearly equal, where dividing by the sine of the angle loses
// precision.
Quat slerp(Quat a, Quat b, float t);  // the shortest way
Quat nlerp(Quat a, Quat b, float t);  // normalised linear interpolation, the shortest way

// Wraps an angle into [0, 360).
float wrapDegrees(float degrees);

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(Color, Color) = default;
  static Color white() { return {1, 1, 1, 1}; }
  static Color black() { return {0, 0, 0, 1}; }
  static Color clear() { return {0, 0, 0, 0}; }
};
inline Color lerp(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// A screen rectangle in pixels.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // bottom-left corner and size
  // All edges count as inside, so a point on the border between two touching rectangles is in
  // both.
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  Vec2 centre() const { return {x + w / 2, y + h / 2}; }
};

}  // namespace engine
