/*
 * Simulate drives the effect: it ages and moves the living particles, then works out which bursts
 * and how much of the rate fall within the step and has Emit make them; Collect turns the result
 * into quads. emitting_ says new particles may be born, while playing_ stays set until a stopped
 * or finished effect has none left. All random picks come from one seeded source, so changing the
 * order of draws in Emit changes how existing effects look.
 */
#include "engine/draw/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/type_registry.hpp"
#include "engine/draw/draw_context.hpp"
#include "engine/scene/object.hpp"

namespace eng {

namespace {

// The names are the keys content uses, and some differ from the member: "lifetime", "speed",
// "size", "rotation" and "color" set the start values.
const bool registered = RegisterRenderer<ParticleSystem>("ParticleSystem", [](auto& t) {
  t.Field("sprite", &ParticleSystem::sprite);
  t.Field("duration", &ParticleSystem::duration);
  t.Field("looping", &ParticleSystem::looping);
  t.Field("playOnAwake", &ParticleSystem::playOnAwake);
  t.Field("startDelay", &ParticleSystem::startDelay);
  t.Field("maxParticles", &ParticleSystem::maxParticles);
  t.Field("seed", &ParticleSystem::seed);
  t.Field("rate", &ParticleSystem::rate);
  t.Field("bursts", &ParticleSystem::bursts);
  t.Field("shape", &ParticleSystem::shape);
  t.Field("lifetime", &ParticleSystem::startLifetime);
  t.Field("speed", &ParticleSystem::startSpeed);
  t.Field("size", &ParticleSystem::startSize);
  t.Field("rotation", &ParticleSystem::startRotation);
  t.Field("spin", &ParticleSystem::spin);
  t.Field("alongVelocity", &ParticleSystem::alongVelocity);
  t.Field("color", &ParticleSystem::startColor);
  t.Field("gravity", &ParticleSystem::gravity);
  t.Field("drag", &ParticleSystem::drag);
  t.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
  t.Field("alphaOverLife", &ParticleSystem::alphaOverLife);
  t.Field("colorOverLife", &ParticleSystem::colorOverLife);
  t.Operation("Play", &ParticleSystem::Play);
  t.Operation("Stop", &ParticleSystem::Stop);
  t.Operation("Clear", &ParticleSystem::Clear);
});

constexpr float kTwoPi = 6.28318530718f;

Vec2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

}  // namespace

ParticleSystem::ParticleSystem() { WantUpdate(); }

void ParticleSystem::Awake() {
  // Emit stops at the same limit, so push_back stays within this reservation unless maxParticles
  // is raised later. A negative limit counts as 0.
  particles_.reserve(size_t(std::max(maxParticles, 0)));
  if (!seeded_) {
    random_ = ParticleRandom(std::uint64_t(seed != 0 ? seed : GetObject().InstanceId()));
    seeded_ = true;
  }
}

void ParticleSystem::OnRendererEnable() {
  if (playOnAwake) Restart();
}

void ParticleSystem::OnRendererDisable() {
  playing_ = emitting_ = false;
  particles_.clear();
}

// Leaves living particles and the random source alone, so a second run continues the random
// sequence instead of repeating the first.
void ParticleSystem::Restart() {
  playing_ = emitting_ = true;
  time_ = 0;
  rateCarry_ = 0;
}

void ParticleSystem::Play() {
  // An effect that was stopped but still has particles in flight also restarts; the old ones fly
  // on among the new.
  if (!playing_ || !emitting_) Restart();
}

void ParticleSystem::Stop() {
  emitting_ = false;
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count, float spreadOver) {
  const Affine world = GetObject().WorldMatrix();
  // The magnitude keeps sizes positive under a mirrored emitter; the y scale has no effect on
  // size.
  const float scale = std::abs(world.Scale().x);
  for (int i = 0; i < count && particles_.size() < size_t(std::max(maxParticles, 0)); ++i) {
    Vec2 local, dir;
    switch (shape.type) {
      case EmitterShapeType::Point:
        dir = Direction(random_.Unit() * kTwoPi);
        break;
      case EmitterShapeType::Circle: {
        dir = Direction(random_.Unit() * kTwoPi);
        // The square root spreads particles evenly over the area: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the disc.
        const float r = shape.edge ? shape.radius : shape.radius * std::sqrt(random_.Unit());
        local = dir * r;
        break;
      }
      case EmitterShapeType::Box:
        // Braces evaluate left to right, so x takes the first draw and y the second on every
        // compiler.
        local = {(random_.Unit() - 0.5f) * shape.size.x, (random_.Unit() - 0.5f) * shape.size.y};
        dir = {0, 1};
        break;
      case EmitterShapeType::Cone: {
        const float a = (random_.Unit() * 2 - 1) * shape.angle * kDegToRad;
        dir = {-std::sin(a), std::cos(a)};
        local = {(random_.Unit() * 2 - 1) * shape.radius, 0};
        break;
      }
    }
    local = Rotate(local, shape.rotation);
    dir = Rotate(dir, shape.rotation);

    Particle p;
    p.position = world.Apply(local);
    const Vec2 worldDir = world.ApplyVector(dir);
    const float len = worldDir.Length();
    // Normalising keeps the emitter's scale out of the speed; a direction scaled to zero falls
    // back to up.
    p.velocity = (len > 0 ? worldDir / len : Vec2{0, 1}) * startSpeed.Pick(random_);
    // The floor keeps Collect's age / lifetime from dividing by zero.
    p.lifetime = std::max(startLifetime.Pick(random_), 1e-3f);
    p.size = startSize.Pick(random_) * scale;
    p.rotation = startRotation.Pick(random_) + world.RotationDegrees();
    p.spin = spin.Pick(random_);
    p.color = startColor.Pick(random_);
    // Spread the particles of one step over it, so a fast rate streams instead of pulsing once a frame.
    p.age = spreadOver * (float(count - i) - 0.5f) / float(count);
    // Moves the particle as if it had been born `age` ago. With count 2 and spreadOver 0.1 the
    // ages are 0.075 and 0.025, so the oldest is added first.
    p.position += p.velocity * p.age;
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Age, move and drop the dead, in place and in order (older particles stay beneath newer ones).
  const float keep = std::max(0.f, 1.f - drag * dt);
  // The write position never passes the read position, so survivors can be copied down within the
  // same vector.
  size_t live = 0;
  for (Particle& p : particles_) {
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.spin * dt;
    particles_[live++] = p;
  }
  particles_.resize(live);

  // Emission follows the move, so newborns are not aged a second time in this step.
  if (emitting_) {
    // `before` is negative during the start delay. With startDelay 0.5, time_ 0.4 and dt 0.2 it is
    // -0.1 and `after` is 0.1, so only the last 0.1 seconds emit.
    const float before = time_ - startDelay, after = before + dt;
    time_ += dt;
    const float cycle = std::max(duration, 1e-3f);
    if (after > 0) {
      // Bursts whose moment falls within [before, after), in every cycle the step touches.
      for (float cycleStart = std::floor(std::max(before, 0.f) / cycle) * cycle; cycleStart < after;
           cycleStart += cycle) {
        if (!looping && cycleStart >= cycle) break;
        for (const ParticleBurst& b : bursts)
          for (int k = 0; k < std::max(b.cycles, 1); ++k) {
            const float at = cycleStart + b.time + float(k) * b.interval;
            // Repeats past the cycle's end are dropped, not carried over: with duration 1, time
            // 0.8 and interval 0.15, those at 0.8 and 0.95 fire and the one at 1.1 does not.
            if (at >= cycleStart + cycle) break;
            if (at >= before && at < after) Emit(int(std::lround(b.count.Pick(random_))), 0);
          }
      }
      const float emitUntil = looping ? after : std::min(after, cycle);
      const float emitTime = std::max(0.f, emitUntil - std::max(before, 0.f));
      // Whole particles are emitted and the fraction is kept. At rate 50 and steps of 0.016 each
      // step owes 0.8: the first emits none, the second reaches 1.6, emits one and keeps 0.6.
      rateCarry_ += rate * emitTime;
      const int n = int(rateCarry_);
      rateCarry_ -= float(n);
      if (n > 0) Emit(n, emitTime);
      if (!looping && after >= cycle) emitting_ = false;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Collect(DrawContext& ctx) {
  const TextureId texture = sprite.texture();
  if (texture == TextureId{} || particles_.empty()) return;
  const Vec2 picture = sprite.WorldSize();
  // A particle's size is its width; the height follows the picture's proportions, or is equal to
  // it when the picture has no width.
  const float aspect = picture.x > 0 ? picture.y / picture.x : 1;
  for (const Particle& p : particles_) {
    const float t = p.age / p.lifetime;
    const float w = p.size * sizeOverLife.At(t);
    if (w <= 0) continue;
    Color c = colorOverLife.At(t);
    c = {c.r * p.color.r, c.g * p.color.g, c.b * p.color.b, c.a * p.color.a * alphaOverLife.At(t)};
    // A streak or a drop faces its flight; a particle at rest keeps its own rotation.
    const float heading = alongVelocity && (p.velocity.x != 0 || p.velocity.y != 0)
                              ? std::atan2(p.velocity.y, p.velocity.x) / kDegToRad
                              : 0;
    const Affine placed =
        Affine::TRS(p.position, p.rotation + heading, {1, 1}) * QuadFromSprite({w, w * aspect}, {0.5f, 0.5f});
    ctx.AddQuad(*this, texture, placed, c);
  }
}

}  // namespace eng
