#pragma once
#include <string>
#include <vector>

#include "engine/base/Template.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/services/Random.hpp"

namespace engine {

// A small CPU particle effect: a burst at start, optionally a steady emission, drawn as sprites.
// With destroyWhenDone the object removes itself once every particle has died.
class ParticleSystem : public Component, public WorldDrawable {
 public:
  struct Settings {
    std::vector<std::string> sprites{"spark"};
    std::vector<Color> colors{Color::white()};
    int burst = 30;
    float emitPerSecond = 0;
    float emitFor = 0;      // seconds of steady emission
    float lifetime = 1.0f;  // seconds, each particle +-lifetimeJitter
    float lifetimeJitter = 0.3f;
    float speedMin = 1, speedMax = 3;  // world units per second
    float spreadDegrees = 360;         // around directionDegrees
    float directionDegrees = 90;
    float gravity = 0;                     // world units per second squared, downwards
    float sizeMin = 0.1f, sizeMax = 0.2f;  // world units
    float spinMax = 0;                     // degrees per second
    bool fadeOut = true;
    bool shrink = false;
    float spawnWidth = 0;  // emit along a horizontal line this wide
  };

  explicit ParticleSystem(Settings s) : settings_(std::move(s)) {}
  bool destroyWhenDone = true;

  size_t alive() const { return particles_.size(); }
  void drawWorld(Renderer& r, const Camera& camera) override;
  float depth() const override;

 protected:
  void start() override;
  void update() override;

 private:
  struct Particle {
    Vec3 pos, vel;
    float age, life, size, angle, spin;
    Color color;
    size_t sprite;
  };
  void emit(int n);

  Settings settings_;
  // Its own sequence, seeded without a draw from the engine's generator: a celebration, made or
  // running, must not use up the draws that decide the next outcome.
  SystemRandom look_{nextLookSeed()};
  static uint64_t nextLookSeed();
  std::vector<Particle> particles_;
  float elapsed_ = 0;
  float owed_ = 0;
};

// Ready-made effects, each a template whose copies remove themselves when done.
namespace effects {
Template burst(Color color);
Template sparkle();
Template confetti();
}  // namespace effects

}  // namespace engine
