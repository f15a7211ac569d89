#pragma once
#include <array>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

// A textured, shaded cube at its object's 3D placement, seen through the orthographic camera.
class CubeRenderer : public Component, public WorldDrawable {
 public:
  enum Face { PlusY, MinusY, PlusX, MinusX, PlusZ, MinusZ };
  static constexpr std::array<Vec3, 6> kNormals = {Vec3{0, 1, 0},  Vec3{0, -1, 0}, Vec3{1, 0, 0},
                                                   Vec3{-1, 0, 0}, Vec3{0, 0, 1},  Vec3{0, 0, -1}};
  // The way a face's picture points up, in the cube's own axes: seen from outside the face, its
  // picture's right is pictureRight and its top pictureUp.
  static Vec3 pictureRight(Vec3 faceNormal);
  static Vec3 pictureUp(Vec3 faceNormal);

  float size = 1;                          // edge length in world units, before scale
  std::array<std::string, 6> faceSprites;  // by Face
  Color color = Color::white();
  Vec3 lightDirection = normalized(Vec3{0.35f, -0.6f, 0.7f});  // the way the light travels

  void drawWorld(Renderer& r, const Camera& camera) override;
  float depth() const override;
};

}  // namespace engine
