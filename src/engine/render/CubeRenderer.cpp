#include "engine/render/CubeRenderer.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"

namespace engine {

Vec3 CubeRenderer::pictureRight(Vec3 n) {
  return std::abs(n.y) > 0.5f ? Vec3{1, 0, 0} : cross(n, Vec3{0, 1, 0});
}

Vec3 CubeRenderer::pictureUp(Vec3 n) {
  return cross(pictureRight(n), n);
}

float CubeRenderer::depth() const {
  // Under a turned camera, cubes sort by their distance along its view.
  Camera* cam = Camera::main();
  if (cam && !(cam->transform().rotation() == Quat{}))
    return cam->worldToScreenPoint(transform().position()).z;
  return transform().position().z;
}

void CubeRenderer::drawWorld(Renderer& r, const Camera& camera) {
  const Quat rot = transform().rotation();
  const Vec3 centre = transform().position();
  const float half = size * 0.5f * transform().lossyScale().x;
  const float k = camera.pixelsPerUnit();
  struct Drawn {
    int face;
    float z;
  };
  std::array<Drawn, 6> visible{};
  int n = 0;
  const Vec3 view = camera.forward();
  for (int f = 0; f < 6; ++f) {
    Vec3 normal = rot * kNormals[size_t(f)];
    if (dot(normal, view) >= -1e-4f) continue;  // facing away from the camera
    visible[size_t(n++)] = {f, camera.worldToScreenPoint(centre + normal * half).z};
  }
  // Farthest first. At most three faces are visible: a plain insertion sort (std::sort here
  // also trips a false array-bounds warning in GCC 12).
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && visible[size_t(j - 1)].z < visible[size_t(j)].z; --j)
      std::swap(visible[size_t(j - 1)], visible[size_t(j)]);
  for (int i = 0; i < n; ++i) {
    int f = visible[size_t(i)].face;
    Vec3 nrm = kNormals[size_t(f)];
    // Two axes across the face: seen from outside, u runs left to right and v bottom to top.
    Vec3 u = pictureRight(nrm), v = pictureUp(nrm);
    Vec3 wn = rot * nrm;
    float light = std::max(0.0f, dot(wn, -lightDirection));
    float shade = 0.55f + 0.45f * light;
    Color c{color.r * shade, color.g * shade, color.b * shade, color.a};
    Vec3 corners[4] = {nrm - u + v, nrm + u + v, nrm + u - v, nrm - u - v};
    Renderer::Vertex vx[4];
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int j = 0; j < 4; ++j) {
      Vec3 s = camera.worldToScreenPoint(centre + rot * (corners[j] * half));
      vx[j] = {s.x, s.y, uv[j][0], uv[j][1], c};
    }
    float px = std::max(8.0f, half * 2 * k);
    SDL_Texture* tex = faceSprites[size_t(f)].empty() ? nullptr : r.sprite(faceSprites[size_t(f)], px, px);
    Renderer::Vertex tris[6] = {vx[0], vx[1], vx[2], vx[0], vx[2], vx[3]};
    r.triangles(tex, tris, 6);
  }
}

}  // namespace engine
