/*
 * Drives particle emitters through fixed world steps and checks how many particles live, where
 * they are and how they are drawn. Each test builds its emitters from YAML fields, steps the world
 * by a number of frames and reads the particles directly. The two drawing tests go further and
 * collect the emitter's quads into a list, without rendering a frame. Expected counts follow from
 * rate, burst times and lifetimes, so changing a frame count means working them out again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "draw_fixture.hpp"
#include "engine/draw/draw_context.hpp"
#include "engine/draw/particle_system.hpp"

namespace eng {
namespace {

using testing::DrawWorld;

constexpr double kFrame = 1.0 / 60.0;

// An emitter built from content (so its fields are set before it wakes), with no picture unless given.
ParticleSystem& Emitter(DrawWorld& w, const std::string& fields) {
  // The fields are pasted into a YAML flow mapping, so they must be comma-separated `key: value`
  // pairs. The reference returned is good only while the object lives in `w`.
  Object& o = w.Build("name: Fx\ncomponents:\n  - ParticleSystem: {" + fields + "}\n");
  return *o.Get<ParticleSystem>();
}

void Frames(World& world, int frames) {
  // Time is counted in steps, not read from a clock: 30 frames are half a second of world time
  // however long they take to run.
  for (int i = 0; i < frames; ++i) world.Step(kFrame);
}

TEST(ParticleSystem, BurstsAndRateEmitTheirCountsAndAOneShotEnds) {
  DrawWorld w;
  auto& burst =
      Emitter(w, "seed: 3, lifetime: 10, bursts: [{time: 0, count: 30}, {time: 0.5, count: [5, 9]}]");
  auto& stream = Emitter(w, "seed: 3, lifetime: 10, rate: 50, duration: 2");
  Frames(w.world(), 1);
  EXPECT_EQ(burst.ParticleCount(), 30u);
  Frames(w.world(), 59);  // one second
  // The 30 of the first burst plus 5 to 9 from the one at 0.5 s; with a lifetime of 10 s none has
  // died yet.
  EXPECT_GE(burst.ParticleCount(), 35u);
  EXPECT_LE(burst.ParticleCount(), 39u);
  EXPECT_NEAR(double(stream.ParticleCount()), 50, 1);
  EXPECT_TRUE(stream.IsEmitting());
  Frames(w.world(), 120);  // past the two-second cycle: emission is over, the particles live on
  EXPECT_NEAR(double(stream.ParticleCount()), 100, 1);
  EXPECT_FALSE(stream.IsEmitting());
  EXPECT_TRUE(stream.IsPlaying());
  // That makes 13 s in all. The last particle was born by 2 s and lives 10 s, so all are gone by
  // about 12 s and the effect stops playing.
  Frames(w.world(), 60 * 10);
  EXPECT_EQ(stream.ParticleCount(), 0u);
  EXPECT_FALSE(stream.IsPlaying());
}

TEST(ParticleSystem, ALoopingEffectBurstsEveryCycle) {
  DrawWorld w;
  auto& fx = Emitter(w,
                     "looping: true, duration: 0.5, lifetime: 10, bursts: [{time: 0.1, count: 5, cycles: 2, "
                     "interval: 0.2}]");
  Frames(w.world(), 110);  // 1.83 s: cycles at 0, 0.5, 1.0 and 1.5, two bursts each
  // Bursts fall 0.1 s and 0.3 s into each cycle, the last at 1.8 s: 4 cycles x 2 bursts x 5
  // particles = 40, all still alive.
  EXPECT_EQ(fx.ParticleCount(), 40u);
  EXPECT_TRUE(fx.IsPlaying());
}

TEST(ParticleSystem, ParticlesLiveWithinTheirLifetimeRange) {
  DrawWorld w;
  auto& fx = Emitter(w, "lifetime: [0.5, 1], bursts: [{count: 100}], maxParticles: 100");
  Frames(w.world(), 27);  // 0.45 s
  EXPECT_EQ(fx.ParticleCount(), 100u);
  Frames(w.world(), 18);  // 0.75 s
  // At 0.75 s, halfway through the range, about half should be left. The wide bounds leave room
  // for chance but still catch lifetimes that are all equal.
  EXPECT_GT(fx.ParticleCount(), 20u);
  EXPECT_LT(fx.ParticleCount(), 80u);
  for (const auto& p : fx.Particles()) {
    EXPECT_GE(p.lifetime, 0.5f);
    EXPECT_LE(p.lifetime, 1.f);
    EXPECT_LT(p.age, p.lifetime);
  }
  Frames(w.world(), 18);  // 1.05 s
  EXPECT_EQ(fx.ParticleCount(), 0u);
}

TEST(ParticleSystem, TheSameSeedPlaysTheSameAndAnotherSeedDoesNot) {
  auto positions = [](int seed) {
    DrawWorld w;
    auto& fx = Emitter(
        w, "seed: " + std::to_string(seed) +
               ", rate: 40, lifetime: [1, 2], speed: [1, 4], shape: {type: Cone, angle: 30, radius: 0.5}, "
               "gravity: [0, -3], drag: 0.5, bursts: [{count: [5, 15]}]");
    // 45 frames are 0.75 s, less than the shortest lifetime, so no particle has died and the lists
    // hold everything emitted.
    Frames(w.world(), 45);
    std::vector<float> out;
    for (const auto& p : fx.Particles()) out.insert(out.end(), {p.position.x, p.position.y, p.size});
    return out;
  };
  const auto a = positions(7);
  // Without this, two runs that emitted nothing would count as the same.
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, positions(7));
  EXPECT_NE(a, positions(8));
}

TEST(ParticleSystem, ShapesPlaceAndAimParticles) {
  DrawWorld w;
  // Speed 1 and no forces: after the first step each particle sits just off its start along its direction.
  auto& circle = Emitter(
      w, "speed: 1, lifetime: 5, shape: {type: Circle, radius: 2, edge: true}, bursts: [{count: 50}]");
  auto& box = Emitter(
      w, "speed: 1, lifetime: 5, shape: {type: Box, size: [4, 1], rotation: 90}, bursts: [{count: 50}]");
  auto& cone = Emitter(w, "speed: 1, lifetime: 5, shape: {type: Cone, angle: 10}, bursts: [{count: 50}]");
  Frames(w.world(), 1);
  for (const auto& p : circle.Particles()) {
    // On the edge of a circle of radius 2 and flying straight outwards, a particle's distance from
    // the centre is 2 plus the way it has flown.
    EXPECT_NEAR(p.position.Length(), 2 + p.velocity.Length() * p.age, 1e-3);
    EXPECT_GT(p.position.x * p.velocity.x + p.position.y * p.velocity.y, 0) << "not outwards";
  }
  for (const auto& p : box.Particles()) {  // turned a quarter: 1 wide, 4 high, flying towards -x
    EXPECT_LE(std::abs(p.position.y), 2.f);
    EXPECT_LT(p.velocity.x, -0.99f);
  }
  // At speed 1 the upward velocity is the cosine of the angle from straight up; half a degree is
  // allowed beyond the cone's 10.
  for (const auto& p : cone.Particles()) EXPECT_GT(p.velocity.y, std::cos(10.5f * kDegToRad));
}

TEST(ParticleSystem, ParticlesStayInTheWorldWhenTheEmitterMoves) {
  DrawWorld w;
  auto& fx = Emitter(w, "speed: 0, lifetime: 5, bursts: [{count: 3}]");
  Frames(w.world(), 1);
  // Moved only after the burst is out: particles that followed their emitter would now be at (5,
  // 5).
  fx.GetObject().SetPosition({5, 5, 0});
  Frames(w.world(), 30);
  for (const auto& p : fx.Particles()) EXPECT_EQ(p.position, (Vec2{0, 0}));
}

TEST(ParticleSystem, GravityPulls) {
  DrawWorld w;
  auto& fx = Emitter(w, "speed: 0, lifetime: 5, gravity: [0, -10], bursts: [{count: 1}]");
  Frames(w.world(), 61);
  ASSERT_EQ(fx.ParticleCount(), 1u);
  // Adding gravity step by step can miss the exact curve by about g * t * dt / 2 = 0.083 after one
  // second, which the tolerance takes in.
  EXPECT_NEAR(fx.Particles()[0].position.y, -5, 0.15);  // half g t squared
  EXPECT_NEAR(fx.Particles()[0].velocity.y, -10, 0.2);
}

TEST(ParticleSystem, StopClearPlayAndReenabling) {
  DrawWorld w;
  auto& fx = Emitter(w, "looping: true, rate: 60, lifetime: 10");
  Frames(w.world(), 30);
  const size_t before = fx.ParticleCount();
  fx.Stop();
  Frames(w.world(), 30);
  EXPECT_EQ(fx.ParticleCount(), before) << "stopping emits no more but keeps the particles";
  // An effect counts as playing while particles are left, even when it emits no more; it ends on
  // the step after Clear.
  EXPECT_TRUE(fx.IsPlaying());
  fx.Clear();
  EXPECT_EQ(fx.ParticleCount(), 0u);
  Frames(w.world(), 1);
  EXPECT_FALSE(fx.IsPlaying());
  fx.Play();
  Frames(w.world(), 30);
  EXPECT_NEAR(double(fx.ParticleCount()), 30, 1);
  fx.GetObject().SetActive(false);
  // Switching the object off drops the particles at once, with no step in between.
  EXPECT_EQ(fx.ParticleCount(), 0u);
  fx.GetObject().SetActive(true);  // plays on awake again, from the start
  EXPECT_TRUE(fx.IsPlaying());
  Frames(w.world(), 1);
  // One frame at 60 a second gives one particle, which shows a fresh start and not a return to the
  // earlier 30.
  EXPECT_EQ(fx.ParticleCount(), 1u);
}

TEST(ParticleSystem, ASteadyEffectAllocatesNothing) {
  DrawWorld w;
  // The rate asks for about 17 particles a step, so the cap of 50 is reached within a few frames
  // and each death is made good at once.
  auto& fx = Emitter(w, "looping: true, rate: 1000, lifetime: [0.2, 0.6], maxParticles: 50");
  Frames(w.world(), 10);
  ASSERT_EQ(fx.ParticleCount(), 50u);
  const auto* storage = fx.Particles().data();
  const size_t capacity = fx.Particles().capacity();
  // Two seconds outlast the longest lifetime of 0.6 s more than three times, so every particle has
  // been replaced. The same address and capacity then show that the vector never grew or moved.
  Frames(w.world(), 120);
  EXPECT_EQ(fx.ParticleCount(), 50u);
  EXPECT_EQ(fx.Particles().data(), storage);
  EXPECT_EQ(fx.Particles().capacity(), capacity);
}

TEST(ParticleSystem, SizeAlphaAndColourOverLifeShowInTheQuads) {
  DrawWorld w;
  auto& fx = Emitter(w,
                     "sprite: solid/white.svg, speed: 0, lifetime: 1, size: 2, bursts: [{count: 1}], "
                     "sizeOverLife: [[0, 1], [1, 0]], alphaOverLife: [[0, 1], [1, 0.5]], "
                     "colorOverLife: [[0, \"#FFFFFF\"], [1, \"#FF0000\"]]");
  Frames(w.world(), 30);
  // Shot() would finish the pictures itself; collecting the quads by hand leaves that to the test.
  w.pictures().Finish();
  DrawList list;
  DrawContext ctx(list, w.camera().WorldToScreenMatrix({108, 192}), {108, 192}, {});
  fx.Collect(ctx);
  ASSERT_EQ(list.size(), 1u);
  const DrawItem& q = list.items()[0];
  // The age is read back, not assumed to be 0.5, so the checks hold whichever step the burst fell
  // on. With a lifetime of 1 it is also the fraction of life: at 0.5 the quad is 10 pixels, alpha
  // 0.75 and green 0.5.
  const float t = fx.Particles()[0].age;
  EXPECT_NEAR(q.quad.a, 2 * (1 - t) * 10, 0.01);  // 10 pixels a unit
  EXPECT_NEAR(q.tint.a, 1 - 0.5f * t, 1e-4);
  EXPECT_NEAR(q.tint.g, 1 - t, 1e-4);
  EXPECT_FLOAT_EQ(q.tint.r, 1);
}

TEST(ParticleSystem, PicturesTurnAlongTheFlightOnlyWhenAsked) {
  // Falling sparks arc over: each picture must follow its particle's velocity now, not its launch.
  for (const bool along : {true, false}) {
    DrawWorld w;
    auto& fx = Emitter(
        w, std::string("sprite: solid/white.svg, seed: 5, speed: [3, 6], lifetime: 5, rotation: 0, ") +
               "gravity: [0, -20], shape: {type: Circle, radius: 0.2, edge: true}, " +
               "bursts: [{count: 12}], alongVelocity: " + (along ? "true" : "false"));
    Frames(w.world(), 20);
    w.pictures().Finish();
    DrawList list;
    DrawContext ctx(list, w.camera().WorldToScreenMatrix({108, 192}), {108, 192}, {});
    fx.Collect(ctx);
    // One quad for each particle, in the same order, is what lets the loop compare them by index.
    ASSERT_EQ(list.size(), fx.ParticleCount());
    for (size_t i = 0; i < list.size(); ++i) {
      const Vec2 v = fx.Particles()[i].velocity;
      const DrawItem& q = list.items()[i];
      // The picture's x axis on screen, y turned back up.
      const float drawn = std::atan2(-q.quad.b, q.quad.a), flight = std::atan2(v.y, v.x);
      // Angles just either side of the half turn, such as 3.1415 and -3.1415, differ by nearly a
      // full turn; the remainder brings that down to about 0.
      if (along)
        EXPECT_NEAR(std::remainder(drawn - flight, 6.2831853f), 0, 1e-3) << i;
      else
        EXPECT_NEAR(drawn, 0, 1e-4) << i;
    }
  }
}

TEST(ParticleSystem, BadValuesAreContentErrors) {
  DrawWorld w;
  // In turn: a range with its ends swapped, keys out of time order, a key of three numbers, an
  // unknown shape and an unknown burst field.
  for (const char* fields :
       {"lifetime: [2, 1]", "sizeOverLife: [[0.5, 1], [0.2, 0]]", "sizeOverLife: [[0, 1, 2]]",
        "shape: {type: Sphere}", "bursts: [{time: 0, amount: 3}]"})
    EXPECT_THROW(Emitter(w, fields), ContentError) << fields;
}

}  // namespace
}  // namespace eng
