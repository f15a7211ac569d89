#include "engine/render/SoftwareRaster.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine::SoftwareRaster {

namespace {
inline uint32_t channel(uint32_t p, int shift) {
  return (p >> shift) & 0xFFu;
}
// x * y / 255, rounded, for 8-bit x and y.
inline uint32_t mul255(uint32_t x, uint32_t y) {
  uint32_t t = x * y + 128;
  return (t + (t >> 8)) >> 8;
}
// Both pairs of channels (red and blue, alpha and green) times k / 255 at once.
inline uint32_t scale(uint32_t p, uint32_t k) {
  uint32_t rb = (p & 0xFF00FFu) * k + 0x800080u;
  rb = ((rb + ((rb >> 8) & 0xFF00FFu)) >> 8) & 0xFF00FFu;
  uint32_t ag = ((p >> 8) & 0xFF00FFu) * k + 0x800080u;
  ag = (ag + ((ag >> 8) & 0xFF00FFu)) & 0xFF00FF00u;
  return rb | ag;
}
// A premultiplied pixel over what is there.
inline uint32_t over(uint32_t under, uint32_t p) {
  uint32_t a = p >> 24;
  if (a == 255) return p;
  return p + scale(under, 255 - a);
}
}  // namespace

// Compiled twice on x86-64, plainly and for AVX2, and the loader picks what the CPU runs: the
// branchless loop below is then 8 pixels at a time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define SIXDICE_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define SIXDICE_WIDE_VECTORS
#endif

namespace {
inline uint32_t blendPixel(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24, na = 255 - a;
  auto mix = [&](int shift, uint32_t k) {
    uint32_t v = ((channel(s, shift) * k) >> 8) + ((channel(d, shift) * na) >> 8);
    return std::min(v, 255u) << shift;
  };
  const uint32_t mixed = mix(0, a) | mix(8, a) | mix(16, a) | mix(24, 255);
  return a == 0 ? d : a == 255 ? s : mixed;
}
}  // namespace

// Eight pixels at a time: a run all clear or all opaque (most of a picture) is skipped or copied.
SIXDICE_WIDE_VECTORS void blendRow(const uint32_t* __restrict src, uint32_t* __restrict dst, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    uint32_t any = 0, all = 255;
    for (int k = 0; k < 8; ++k) {
      const uint32_t a = src[i + k] >> 24;
      any |= a;
      all &= a;
    }
    if (any == 0) continue;
    if (all == 255) {
      std::memcpy(dst + i, src + i, 8 * sizeof(uint32_t));
      continue;
    }
    for (int k = 0; k < 8; ++k)
      dst[i + k] = blendPixel(src[i + k], dst[i + k]);
  }
  for (; i < n; ++i)
    dst[i] = blendPixel(src[i], dst[i]);
}

SIXDICE_WIDE_VECTORS void blendRowTinted(const uint32_t* __restrict src, uint32_t* __restrict dst, int n,
                                         SDL_Color tint) {
  const uint32_t mr = tint.r, mg = tint.g, mb = tint.b, ma = tint.a;
  auto pixel = [&](uint32_t s, uint32_t d) {
    const uint32_t a = channel(s, 24) * ma / 255, keep = 255 - a;
    uint32_t r = channel(s, 16) * mr / 255, g = channel(s, 8) * mg / 255, b = channel(s, 0) * mb / 255;
    if (a < 255) r = r * a / 255, g = g * a / 255, b = b * a / 255;
    return (a + keep * channel(d, 24) / 255) << 24 | (r + keep * channel(d, 16) / 255) << 16 |
           (g + keep * channel(d, 8) / 255) << 8 | (b + keep * channel(d, 0) / 255);
  };
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    uint32_t any = 0;
    for (int k = 0; k < 8; ++k)
      any |= src[i + k] >> 24;
    if (any == 0) continue;  // clear pixels leave what is there, tinted or not
    for (int k = 0; k < 8; ++k)
      dst[i + k] = pixel(src[i + k], dst[i + k]);
  }
  for (; i < n; ++i)
    dst[i] = pixel(src[i], dst[i]);
}

void premultiply(uint32_t* pixels, int w, int h, int pitch) {
  for (int y = 0; y < h; ++y)
    for (uint32_t* p = pixels + size_t(y) * size_t(pitch); p < pixels + size_t(y) * size_t(pitch) + w; ++p) {
      uint32_t a = *p >> 24;
      if (a != 255) *p = (a << 24) | (scale(*p, a) & 0xFFFFFFu);
    }
}

void turned(const Pixels& src, SDL_Color tint, const SDL_FRect& dst, double angle, int flip,
            const SDL_Rect& area, uint32_t* out, int pitch) {
  if (!src.data || src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
  const double a = angle * M_PI / 180, c = std::cos(a), s = std::sin(a);
  const double cx = dst.x + dst.w / 2.0, cy = dst.y + dst.h / 2.0;
  const double kx = src.w / double(dst.w), ky = src.h / double(dst.h);
  // The source point under a screen point (x, y), in texel units about texel centres:
  // u = ux * x + uy * y + u0, and the same for v.
  double ux = c * kx, uy = s * kx, u0 = (-cx * c - cy * s + dst.w / 2.0) * kx - 0.5;
  double vx = -s * ky, vy = c * ky, v0 = (cx * s - cy * c + dst.h / 2.0) * ky - 0.5;
  if (flip & SDL_FLIP_HORIZONTAL) ux = -ux, uy = -uy, u0 = src.w - 1 - u0;
  if (flip & SDL_FLIP_VERTICAL) vx = -vx, vy = -vy, v0 = src.h - 1 - v0;
  // In 16.16 fixed point from the screen's origin, at pixel centres: whole-number sums, so a
  // pixel's sample is the same whichever area it is drawn in.
  constexpr double kOne = 65536;
  const int64_t UX = std::llround(ux * kOne), UY = std::llround(uy * kOne);
  const int64_t VX = std::llround(vx * kOne), VY = std::llround(vy * kOne);
  const int64_t U0 = std::llround((u0 + 0.5 * ux + 0.5 * uy) * kOne);
  const int64_t V0 = std::llround((v0 + 0.5 * vx + 0.5 * vy) * kOne);
  const int64_t uLo = -65536, vLo = -65536, uHi = int64_t(src.w) << 16, vHi = int64_t(src.h) << 16;
  // The tint, on premultiplied pixels: colour by colour and alpha, alpha by alpha.
  const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
  const uint32_t tr = mul255(tint.r, tint.a), tg = mul255(tint.g, tint.a), tb = mul255(tint.b, tint.a);
  // Kept in locals: the stores to out may alias the picture's int fields, which would otherwise
  // be read again for every pixel.
  const uint32_t* const data = src.data;
  const size_t stride = size_t(src.pitch);
  const int sw = src.w, sh = src.h;
  auto texel = [&](int x, int y) -> uint32_t {
    return unsigned(x) < unsigned(sw) && unsigned(y) < unsigned(sh) ? data[size_t(y) * stride + size_t(x)]
                                                                    : 0u;
  };
  // Where on a row a coordinate running from start by step stays inside (lo, hi): found to a pixel
  // or so; the exact test below settles the ends.
  auto within = [](int64_t start, int64_t step, int64_t lo, int64_t hi, int& from, int& to) {
    if (step == 0) {
      if (start <= lo || start >= hi) to = from - 1;
      return;
    }
    double a0 = double(lo - start) / double(step), a1 = double(hi - start) / double(step);
    if (a0 > a1) std::swap(a0, a1);
    from = std::max(from, int(std::max(-1.0, std::floor(a0))));
    to = std::min(to, int(std::min(double(to) + 1, std::ceil(a1))));
  };
  for (int row = 0; row < area.h; ++row) {
    const int64_t y = area.y + row;
    const int64_t uRow = U0 + int64_t(area.x) * UX + y * UY, vRow = V0 + int64_t(area.x) * VX + y * VY;
    int from = 0, to = area.w - 1;
    within(uRow, UX, uLo, uHi, from, to);
    within(vRow, VX, vLo, vHi, from, to);
    from = std::max(from, 0);
    to = std::min(to, area.w - 1);
    uint32_t* o = out + size_t(row) * size_t(pitch);
    int64_t u = uRow + int64_t(from) * UX, v = vRow + int64_t(from) * VX;
    for (int col = from; col <= to; ++col, u += UX, v += VX) {
      if (u <= uLo || v <= vLo || u >= uHi || v >= vHi) continue;
      const int x0 = int(u >> 16), y0 = int(v >> 16);
      uint32_t p00, p10, p01, p11;
      if (x0 >= 0 && y0 >= 0 && x0 + 1 < sw && y0 + 1 < sh) {
        const uint32_t* t = data + size_t(y0) * stride + size_t(x0);
        p00 = t[0], p10 = t[1], p01 = t[stride], p11 = t[stride + 1];
      } else {
        p00 = texel(x0, y0), p10 = texel(x0 + 1, y0), p01 = texel(x0, y0 + 1), p11 = texel(x0 + 1, y0 + 1);
      }
      if ((p00 | p10 | p01 | p11) == 0) continue;
      // Bilinear on premultiplied pixels, two channels a multiply: weights add up to 256 or just
      // under, so no channel spills into the next.
      const uint32_t fx = uint32_t(u >> 8) & 0xFFu, fy = uint32_t(v >> 8) & 0xFFu;
      const uint32_t w00 = ((256 - fx) * (256 - fy)) >> 8, w10 = (fx * (256 - fy)) >> 8;
      const uint32_t w01 = ((256 - fx) * fy) >> 8, w11 = (fx * fy) >> 8;
      const uint32_t m = 0xFF00FFu;
      uint32_t rb = ((p00 & m) * w00 + (p10 & m) * w10 + (p01 & m) * w01 + (p11 & m) * w11) >> 8 & m;
      uint32_t ag = (((p00 >> 8) & m) * w00 + ((p10 >> 8) & m) * w10 + ((p01 >> 8) & m) * w01 +
                     ((p11 >> 8) & m) * w11) &
                    (m << 8);
      uint32_t p = rb | ag;
      if (tinted)
        p = mul255(p >> 24, tint.a) << 24 | mul255(channel(p, 16), tr) << 16 |
            mul255(channel(p, 8), tg) << 8 | mul255(channel(p, 0), tb);
      if (p >> 24) o[col] = over(o[col], p);
    }
  }
}

void triangles(const Pixels* src, const SDL_Vertex* vertices, int count, const SDL_Rect& area, uint32_t* out,
               int pitch) {
  const bool textured = src && src->data && src->w > 0 && src->h > 0;
  for (int t = 0; t + 2 < count; t += 3) {
    SDL_Vertex v[3] = {vertices[t], vertices[t + 1], vertices[t + 2]};
    auto edge = [](const SDL_FPoint& p, const SDL_FPoint& q, double x, double y) {
      return (double(q.x) - p.x) * (y - p.y) - (double(q.y) - p.y) * (x - p.x);
    };
    double whole = edge(v[0].position, v[1].position, v[2].position.x, v[2].position.y);
    if (std::abs(whole) < 1e-9) continue;
    if (whole < 0) std::swap(v[1], v[2]), whole = -whole;
    // An edge owns the pixels on it when it is a top edge or a left one (y down, clockwise here).
    auto owns = [](const SDL_FPoint& p, const SDL_FPoint& q) {
      return (p.y == q.y && q.x < p.x) || q.y < p.y;
    };
    const bool own[3] = {owns(v[1].position, v[2].position), owns(v[2].position, v[0].position),
                         owns(v[0].position, v[1].position)};
    float x0 = std::min({v[0].position.x, v[1].position.x, v[2].position.x});
    float x1 = std::max({v[0].position.x, v[1].position.x, v[2].position.x});
    float y0 = std::min({v[0].position.y, v[1].position.y, v[2].position.y});
    float y1 = std::max({v[0].position.y, v[1].position.y, v[2].position.y});
    int left = std::max(area.x, int(std::floor(x0))),
        right = std::min(area.x + area.w, int(std::ceil(x1)) + 1);
    int top = std::max(area.y, int(std::floor(y0))),
        bottom = std::min(area.y + area.h, int(std::ceil(y1)) + 1);
    const bool oneColour = std::memcmp(&v[0].color, &v[1].color, sizeof(SDL_Color)) == 0 &&
                           std::memcmp(&v[0].color, &v[2].color, sizeof(SDL_Color)) == 0;
    // Barycentric weights, and from them the picture's coordinates, as sums over the screen.
    auto weightAt = [&](int i, double x, double y) {
      const SDL_FPoint& p = v[(i + 1) % 3].position;
      const SDL_FPoint& q = v[(i + 2) % 3].position;
      return edge(p, q, x, y);
    };
    auto inside = [&](double x, double y) {
      for (int i = 0; i < 3; ++i) {
        double w = weightAt(i, x, y);
        if (!(w > 0 || (w == 0 && own[i]))) return false;
      }
      return true;
    };
    // u(x, y) = ua * x + ub * y + uc, from the weights at three points.
    auto plane = [&](auto value) {
      double f0 = 0, f1 = 0, f2 = 0;
      for (int i = 0; i < 3; ++i) {
        double val = value(v[i]);
        f0 += weightAt(i, 0, 0) / whole * val, f1 += weightAt(i, 1, 0) / whole * val,
            f2 += weightAt(i, 0, 1) / whole * val;
      }
      return std::array<double, 3>{f1 - f0, f2 - f0, f0};
    };
    const auto pu =
        plane([&](const SDL_Vertex& x) { return double(x.tex_coord.x) * (textured ? src->w : 1); });
    const auto pv =
        plane([&](const SDL_Vertex& x) { return double(x.tex_coord.y) * (textured ? src->h : 1); });
    // The picture's coordinates in 16.16 fixed point, at pixel centres: whole-number sums, the
    // same whichever area a pixel is drawn in.
    auto fixed = [](const std::array<double, 3>& f) {
      return std::array<int64_t, 3>{std::llround(f[0] * 65536), std::llround(f[1] * 65536),
                                    std::llround((f[2] + 0.5 * f[0] + 0.5 * f[1]) * 65536)};
    };
    const auto U = fixed(pu), V = fixed(pv);
    const int64_t du = U[0], dv = V[0];
    const uint32_t* const data = textured ? src->data : nullptr;
    const size_t stride = textured ? size_t(src->pitch) : 0;
    const int64_t tw = textured ? src->w : 1, th = textured ? src->h : 1;
    const SDL_Color one = v[0].color;
    const uint32_t fa = one.a, fr = mul255(one.r, one.a), fg = mul255(one.g, one.a),
                   fb = mul255(one.b, one.a);
    const bool plain = one.r == 255 && one.g == 255 && one.b == 255 && one.a == 255;
    const bool grey = one.a == 255 && one.r == one.g && one.g == one.b;
    std::array<std::array<double, 3>, 4> pc{};
    if (!oneColour) {
      pc[0] = plane([](const SDL_Vertex& x) { return double(x.color.r); });
      pc[1] = plane([](const SDL_Vertex& x) { return double(x.color.g); });
      pc[2] = plane([](const SDL_Vertex& x) { return double(x.color.b); });
      pc[3] = plane([](const SDL_Vertex& x) { return double(x.color.a); });
    }
    for (int py = top; py < bottom; ++py) {
      const double y = py + 0.5;
      // A triangle's pixels on a row run unbroken: find their ends, then draw between.
      // Each edge's weight runs straight along the row: where it turns positive bounds the run,
      // found to a pixel or so, then settled by the exact test.
      double lo = left, hi = right - 1;
      for (int i = 0; i < 3; ++i) {
        double w0 = weightAt(i, 0.5, y), slope = weightAt(i, 1.5, y) - w0;
        if (slope > 0)
          lo = std::max(lo, std::floor(-w0 / slope) - 1);
        else if (slope < 0)
          hi = std::min(hi, std::ceil(-w0 / slope) + 1);
        else if (w0 < 0)
          lo = hi + 1;
      }
      int from = int(std::max<double>(lo, left)), to = int(std::min<double>(hi, right - 1));
      while (from <= to && !inside(from + 0.5, y))
        ++from;
      while (to >= from && !inside(to + 0.5, y))
        --to;
      uint32_t* o = out + size_t(py - area.y) * size_t(pitch) - area.x;
      int64_t u = U[2] + int64_t(from) * U[0] + int64_t(py) * U[1];
      int64_t tv = V[2] + int64_t(from) * V[0] + int64_t(py) * V[1];
      if (oneColour && data && grey) {
        // A grey shade of an opaque colour (a lit die face): both channel pairs in one multiply.
        for (int px = from; px <= to; ++px, u += du, tv += dv) {
          uint32_t p = data[size_t(std::clamp<int64_t>(tv >> 16, 0, th - 1)) * stride +
                            size_t(std::clamp<int64_t>(u >> 16, 0, tw - 1))];
          uint32_t drawn = (scale(p, fr) & 0xFFFFFFu) | (p & 0xFF000000u);
          if (drawn >> 24) o[px] = over(o[px], drawn);
        }
        continue;
      }
      if (oneColour) {
        for (int px = from; px <= to; ++px, u += du, tv += dv) {
          uint32_t p = 0xFFFFFFFFu;
          if (data)
            p = data[size_t(std::clamp<int64_t>(tv >> 16, 0, th - 1)) * stride +
                     size_t(std::clamp<int64_t>(u >> 16, 0, tw - 1))];
          uint32_t drawn = plain ? p
                                 : mul255(p >> 24, fa) << 24 | mul255(channel(p, 16), fr) << 16 |
                                       mul255(channel(p, 8), fg) << 8 | mul255(channel(p, 0), fb);
          if (drawn >> 24) o[px] = over(o[px], drawn);
        }
        continue;
      }
      for (int px = from; px <= to; ++px, u += du, tv += dv) {
        uint32_t p = 0xFFFFFFFFu;
        if (data)
          p = data[size_t(std::clamp<int64_t>(tv >> 16, 0, th - 1)) * stride +
                   size_t(std::clamp<int64_t>(u >> 16, 0, tw - 1))];
        const double x = px + 0.5;
        auto at = [&](const std::array<double, 3>& f) {
          return uint32_t(std::clamp(std::lround(f[0] * x + f[1] * y + f[2]), 0L, 255L));
        };
        uint32_t a = at(pc[3]);
        // Premultiplied: colours by the vertex colour and its alpha.
        uint32_t drawn = mul255(p >> 24, a) << 24 | mul255(channel(p, 16), mul255(at(pc[0]), a)) << 16 |
                         mul255(channel(p, 8), mul255(at(pc[1]), a)) << 8 |
                         mul255(channel(p, 0), mul255(at(pc[2]), a));
        if (drawn >> 24) o[px] = over(o[px], drawn);
      }
    }
  }
}

}  // namespace engine::SoftwareRaster
