// A particle effect: splats, dust, stars, smoke, fire, splashes, sparks. Particles are emitted from a shape
// at a rate over time and in bursts, live in world space (a moving emitter leaves them behind), fall under
// gravity and drag, and change size, opacity and colour over their life. An effect plays the same way each
// time from the same seed and history, and allocates nothing once its pool is made.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/draw/particle_values.hpp"
#include "engine/draw/renderer_component.hpp"
#include "engine/draw/sprite_ref.hpp"

namespace eng {

class ParticleSystem : public RendererComponent {
 public:
  ParticleSystem();

  // Content fields.
  SpriteRef sprite;
  float duration = 1;  // seconds of one cycle of emission
  bool looping = false;
  bool playOnAwake = true;  // plays each time it is enabled
  float startDelay = 0;
  int maxParticles = 200;
  int seed = 0;    // 0: taken from the object's instance id
  float rate = 0;  // particles a second while emitting
  std::vector<ParticleBurst> bursts;
  EmitterShape shape;
  FloatRange startLifetime{1, 1};
  FloatRange startSpeed{2, 2};       // world units a second
  FloatRange startSize{0.3f, 0.3f};  // world units across
  FloatRange startRotation;          // degrees
  FloatRange spin;                   // degrees a second
  bool alongVelocity = false;  // each picture turned to point where its particle flies, plus its rotation
  ColorRange startColor;
  Vec2 gravity;    // world units a second squared
  float drag = 0;  // share of speed lost a second
  LifeCurve sizeOverLife;
  LifeCurve alphaOverLife;
  Gradient colorOverLife;

  // Starts emitting from the beginning of a cycle; does nothing while already playing.
  void Play();
  // Stops emitting; the particles in flight live out their lives.
  void Stop();
  // Removes every particle at once.
  void Clear();
  // From Play until Stop, or for a one-shot until its cycle is over and its last particle gone.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return playing_ && emitting_; }
  std::size_t ParticleCount() const { return particles_.size(); }

  // Advances by `dt` seconds; the world's Update calls it with the scaled frame time.
  void Simulate(float dt);
  void Collect(DrawContext& ctx) override;

  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1;
    float size = 1, rotation = 0, spin = 0;
    Color color;
  };
  const std::vector<Particle>& Particles() const { return particles_; }

 protected:
  void Awake() override;
  void Update(float dt) override { Simulate(dt); }
  void OnRendererEnable() override;
  void OnRendererDisable() override;

 private:
  void Emit(int count, float spreadOver);
  void Restart();

  std::vector<Particle> particles_;
  ParticleRandom random_;
  bool seeded_ = false;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0;       // since Play, start delay included
  float rateCarry_ = 0;  // the fraction of a particle owed by the rate
};

}  // namespace eng
