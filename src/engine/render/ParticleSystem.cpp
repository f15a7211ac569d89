/*
 * Simulates and draws short-lived sprites on the CPU. start() throws out the burst, then each
 * update() adds what steady emission owes, moves all particles, drops the expired ones and asks
 * for a redraw while any are left; drawWorld() only reads the result. Randomness comes from the
 * system's own look_ generator. The effects functions fill in Settings and wrap them in a Template
 * that adds the component to an object.
 */
#include "engine/render/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/Screen.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/services/Random.hpp"
#include "engine/time/Clock.hpp"

namespace engine {

uint64_t ParticleSystem::nextLookSeed() {
  // Each system another sequence, the same ones in every run: screenshots repeat.
  static uint64_t seed = 0x5eed;
  // One step of a linear congruential sequence; the unsigned product wraps at 64 bits by
  // definition. The seeds depend on the order in which systems are made, and nothing guards the
  // static against two threads.
  seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
  return seed;
}

void ParticleSystem::start() {
  emit(settings_.burst);
}

void ParticleSystem::emit(int n) {
  const Settings& s = settings_;
  auto range = [this](float lo, float hi) { return lo + (hi - lo) * float(look_.nextDouble()); };
  Vec3 origin = transform().position();
  for (int i = 0; i < n; ++i) {
    Particle p;
    float dir = (s.directionDegrees + range(-s.spreadDegrees / 2, s.spreadDegrees / 2)) * kDegToRad;
    float speed = range(s.speedMin, s.speedMax);
    p.pos = origin + Vec3{range(-s.spawnWidth / 2, s.spawnWidth / 2), 0, 0};
    p.vel = {std::cos(dir) * speed, std::sin(dir) * speed, 0};
    p.age = 0;
    // The floor keeps life above zero, since drawWorld divides by it: a lifetime of 0.2 with a
    // jitter of 0.3 could otherwise come out at -0.1.
    p.life = std::max(0.05f, s.lifetime + range(-s.lifetimeJitter, s.lifetimeJitter));
    p.size = range(s.sizeMin, s.sizeMax);
    p.angle = range(0.0f, 360.0f);
    p.spin = range(-s.spinMax, s.spinMax);
    // Colour and sprite are indexed by a draw bounded by the list's size, so both lists need at
    // least one entry.
    p.color = s.colors[size_t(look_.next(int(s.colors.size())))];
    p.sprite = size_t(look_.next(int(s.sprites.size())));
    particles_.push_back(p);
  }
}

void ParticleSystem::update() {
  float dt = Time::deltaTime();
  elapsed_ += dt;
  if (settings_.emitPerSecond > 0 && elapsed_ <= settings_.emitFor) {
    // Fractions of a particle are carried over to later frames. At 40 a second and 0.02 s a frame,
    // 0.8 is owed first and none made; then 1.6 makes one and leaves 0.6.
    owed_ += settings_.emitPerSecond * dt;
    int n = int(owed_);
    owed_ -= float(n);
    emit(n);
  }
  for (auto& p : particles_) {
    p.age += dt;
    p.vel.y -= settings_.gravity * dt;
    p.pos += p.vel * dt;
    p.angle += p.spin * dt;
  }
  // Removed before anything is drawn, so age / life stays below 1 in drawWorld and neither the
  // fade nor the shrink goes negative.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (!particles_.empty()) Screen::requestRedraw();
  bool emitting = settings_.emitPerSecond > 0 && elapsed_ <= settings_.emitFor;
  // While emission goes on, an empty list is just a gap between two particles and must not end the
  // effect.
  if (particles_.empty() && !emitting && destroyWhenDone) destroy(&gameObject());
}

float ParticleSystem::depth() const {
  return transform().position().z;
}

void ParticleSystem::drawWorld(Renderer& r, const Camera& camera) {
  float k = camera.pixelsPerUnit();
  for (const auto& p : particles_) {
    float t = p.age / p.life;
    Color c = p.color;
    // The fade starts slowly and ends fast: at half its life a particle still has 75% of its
    // alpha.
    if (settings_.fadeOut) c.a *= 1 - t * t;
    float size = p.size * k * (settings_.shrink ? 1 - t : 1.0f);
    if (size < 1) continue;
    Vec3 s = camera.worldToScreenPoint(p.pos);
    const std::string& name = settings_.sprites[p.sprite];
    r.draw(r.sprite(name, size, size), s.x, s.y, size, size, p.angle, c);
  }
}

namespace effects {

namespace {
Template make(const char* name, ParticleSystem::Settings s, int order) {
  return {name, [s, order](GameObject& g) {
            auto* ps = g.addComponent<ParticleSystem>(s);
            ps->sortingOrder = order;
          }};
}
}  // namespace

// Half of the colour range is the given colour and half a mix midway to white. The default jitter
// of 0.3 spreads the lives from 0.4 to 1 second.
Template burst(Color color) {
  ParticleSystem::Settings s;
  s.sprites = {"spark"};
  s.colors = {color, lerp(color, Color::white(), 0.5f)};
  s.burst = 40;
  s.lifetime = 0.7f;
  s.speedMin = 1.5f;
  s.speedMax = 4;
  s.sizeMin = 0.12f;
  s.sizeMax = 0.28f;
  s.shrink = true;
  return make("Burst", s, 50);
}

Template sparkle() {
  ParticleSystem::Settings s;
  s.sprites = {"star"};
  s.colors = {{1, 0.95f, 0.6f, 1}, Color::white()};
  s.burst = 12;
  s.lifetime = 0.9f;
  s.speedMin = 0.3f;
  s.speedMax = 1.2f;
  s.sizeMin = 0.15f;
  s.sizeMax = 0.35f;
  s.spinMax = 180;
  s.shrink = true;
  return make("Sparkle", s, 50);
}

Template confetti() {
  ParticleSystem::Settings s;
  s.sprites = {"confetti"};
  s.colors = {
      {1, 0.3f, 0.35f, 1}, {1, 0.85f, 0.2f, 1}, {0.3f, 0.8f, 1, 1}, {0.5f, 1, 0.4f, 1}, {0.9f, 0.5f, 1, 1}};
  s.burst = 30;
  s.emitPerSecond = 40;
  s.emitFor = 0.4f;
  s.lifetime = 2.2f;
  s.speedMin = 2;
  s.speedMax = 6;
  s.spreadDegrees = 70;
  s.gravity = 5;
  s.sizeMin = 0.12f;
  s.sizeMax = 0.22f;
  s.spinMax = 400;
  s.spawnWidth = 4;
  return make("Confetti", s, 60);
}

}  // namespace effects
}  // namespace engine
