#include "engine/base/Math.hpp"

#include <algorithm>

namespace engine {

Quat Quat::angleAxis(float degrees, Vec3 axis) {
  Vec3 n = engine::normalized(axis);
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(Vec3 d) {
  // Rotation = Ry * Rx * Rz: z is applied first. Halves in double, so whole turns stay exact.
  constexpr double k = M_PI / 360.0;
  double cx = std::cos(d.x * k), sx = std::sin(d.x * k);
  double cy = std::cos(d.y * k), sy = std::sin(d.y * k);
  double cz = std::cos(d.z * k), sz = std::sin(d.z * k);
  // qy * qx * qz, expanded.
  double w = cy * cx * cz + sy * sx * sz;
  double x = cy * sx * cz + sy * cx * sz;
  double y = sy * cx * cz - cy * sx * sz;
  double z = cy * cx * sz - sy * sx * cz;
  return Quat{float(x), float(y), float(z), float(w)}.normalized();
}

float wrapDegrees(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  // Values a rounding step from 0 or 360 read as 0 (never -0), so read-back angles are canonical.
  if (a < 1e-3f || a >= 360.0f - 1e-3f) a = 0;
  return a;
}

Vec3 Quat::eulerAngles() const {
  // In double precision: the read-back is compared exactly by callers that sort faces.
  double qx = x, qy = y, qz = z, qw = w;
  double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
  if (n < 1e-12) return {};
  qx /= n, qy /= n, qz /= n, qw /= n;
  // Rotation matrix elements used by the Ry*Rx*Rz decomposition.
  double m00 = 1 - 2 * (qy * qy + qz * qz);
  double m01 = 2 * (qx * qy - qz * qw);
  double m02 = 2 * (qx * qz + qy * qw);
  double m10 = 2 * (qx * qy + qz * qw);
  double m11 = 1 - 2 * (qx * qx + qz * qz);
  double m12 = 2 * (qy * qz - qx * qw);
  double m22 = 1 - 2 * (qx * qx + qy * qy);
  double sx = std::clamp(-m12, -1.0, 1.0);
  double cx = std::hypot(m02, m22);
  double ax, ay, az;
  // Switch to the pole form where y and z can no longer be told apart from the float input.
  if (cx > 2e-4) {
    ax = std::atan2(sx, cx);  // better conditioned near the poles than asin
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {
    // Looking straight up or down: y and z turn about the same axis; put it all in y.
    ax = sx > 0 ? M_PI / 2 : -M_PI / 2;
    az = 0;
    ay = sx > 0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
  }
  constexpr double k = 180.0 / M_PI;
  return {wrapDegrees(float(ax * k)), wrapDegrees(float(ay * k)), wrapDegrees(float(az * k))};
}

Quat Quat::normalized() const {
  float n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n < 1e-12f) return identity();
  return {x / n, y / n, z / n, w / n};
}

Quat operator*(Quat a, Quat b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vec3 operator*(Quat q, Vec3 v) {
  Vec3 u{q.x, q.y, q.z};
  Vec3 t = cross(u, v) * 2.0f;
  return v + t * q.w + cross(u, t);
}

float dot(Quat a, Quat b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float angleBetween(Quat a, Quat b) {
  // From the relative rotation's vector part: accurate for small angles, where acos is not.
  Quat r = a.normalized().conjugate() * b.normalized();
  double v = std::sqrt(double(r.x) * r.x + double(r.y) * r.y + double(r.z) * r.z);
  return float(2.0 * std::atan2(v, std::abs(double(r.w))) * 180.0 / M_PI);
}

Quat slerp(Quat a, Quat b, float t) {
  float d = dot(a, b);
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  if (d > 0.9995f) return nlerp(a, b, t);
  float theta = std::acos(std::min(d, 1.0f));
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
      .normalized();
}

Quat nlerp(Quat a, Quat b, float t) {
  if (dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .normalized();
}

}  // namespace engine
