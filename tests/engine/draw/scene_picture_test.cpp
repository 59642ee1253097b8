/*
 * Renders one YAML stage at 270 by 480 and at 540 by 960 and compares the results. Render builds a
 * fresh world per size and advances it by a fixed number of steps, so the seeded particles should
 * have moved equally far in both pictures. The test first samples world positions in each picture
 * for the expected colours, then averages blocks of the large picture and compares them with the
 * pixels of the small one.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "draw_fixture.hpp"
#include "engine/draw/particle_system.hpp"

namespace eng {
namespace {

using testing::Describe;
using testing::DrawWorld;

// A small stage: a backdrop, props standing on the ground, a crate cut by a mask, and a burst of stars with a
// puff of dust, caught 0.25 s into the burst.
constexpr const char* kStage = R"(name: Stage
children:
  - name: backdrop
    components:
      - SpriteRenderer: {sprite: props/backdrop.svg, layer: Background}
  - name: crate
    position: [-2.4, -4.2]
    components:
      - SpriteRenderer: {sprite: {file: props/crate.svg, pivot: [0.5, 0]}, layer: SceneCurrent}
  - name: ball
    position: [-2.2, -1.4]
    components:
      - SpriteRenderer: {sprite: props/ball.svg, layer: SceneCurrent, order: 1}
  - name: cactus
    position: [2.6, -4.3]
    components:
      - SpriteRenderer: {sprite: {file: props/cactus.svg, pivot: [0.5, 0]}, layer: SceneCurrent, flipX: true}
  - name: window
    position: [2.6, 4]
    components:
      - SpriteMask: {size: [3, 2]}
  - name: cutCrate
    position: [1.6, 3.6]
    rotation: 12
    components:
      - SpriteRenderer: {sprite: props/crate.svg, layer: SceneCurrent, mask: VisibleOutsideMask}
  - name: dust
    position: [0.4, -4.2]
    components:
      - ParticleSystem:
          sprite: fx/puff.svg
          layer: Effects
          seed: 11
          lifetime: [0.6, 0.9]
          speed: [0.5, 1.5]
          size: [0.8, 1.4]
          shape: {type: Box, size: [1.6, 0.1]}
          color: "#FFF4DCD0"
          drag: 2
          bursts: [{count: 10}]
          sizeOverLife: [[0, 0.6], [1, 1.3]]
          alphaOverLife: [[0, 1], [1, 0]]
  - name: stars
    position: [0.4, -1]
    components:
      - ParticleSystem:
          sprite: fx/star.svg
          layer: Effects
          order: 1
          seed: 5
          lifetime: [0.8, 1.2]
          speed: [3, 6]
          size: [0.35, 0.6]
          rotation: [0, 360]
          spin: [-180, 180]
          gravity: [0, -6]
          shape: {type: Circle, radius: 0.3}
          bursts: [{count: 18}]
          sizeOverLife: [[0, 0.4], [0.15, 1], [0.8, 1], [1, 0]]
)";

// Takes the picture only after the steps have run, because the stars and dust have to be in flight
// by then. Two calls share no state; only the window size differs.
Image Render(PixelSize size) {
  DrawWorld w(size);
  w.Build(kStage);
  // 15 steps of 1/60 s make the 0.25 s; a different step count or length would change where the
  // particles are.
  for (int i = 0; i < 15; ++i) w.world().Step(1.0 / 60.0);
  Image shot = w.Shot();
  // Writing the picture is optional: without the variable nothing touches the disk, and with it
  // the size in the name, such as stage-270x480.png, keeps the two pictures apart.
  if (const char* dir = std::getenv("GT_PICTURE_DIR"))
    shot.WritePng(std::string(dir) + "/stage-" + std::to_string(size.width) + "x" +
                  std::to_string(size.height) + ".png");
  return shot;
}

TEST(ScenePicture, TheSameStageAtTwoWindowSizes) {
  const Image small = Render({270, 480});
  const Image large = Render({540, 960});
  struct Probe {
    const char* what;
    Vec2 world;
    // A plain function pointer, so the lambdas below must not capture anything. They test colour
    // ranges and relations, not exact values.
    bool (*fits)(Rgba8);
  };
  // Positions follow from the stage. The crate stands on its pivot at (-2.4, -4.2), so its probe
  // is 0.65 to the left and 1.3 above its foot. A window 3 wide centred on x = 2.6 begins at x =
  // 1.1, so the probe at 0.85 lies just outside it, where the crate must still show.
  const Probe probes[] = {
      {"sky at the top", {0, 8.5f}, [](Rgba8 c) { return c.b > 200 && c.b > c.r; }},
      {"the crate's wood", {-3.05f, -2.9f}, [](Rgba8 c) { return c.r > c.g && c.g > c.b && c.b < 120; }},
      {"the ball on top of the crate", {-2.2f, -1.0f}, [](Rgba8 c) { return c.r > 200 && c.g < 120; }},
      {"the cactus", {2.5f, -2.5f}, [](Rgba8 c) { return c.g > c.r && c.g > c.b; }},
      {"the masked window shows sky, not the crate",
       {2.6f, 4},
       [](Rgba8 c) { return c.b > 200 && c.b > c.r; }},
      {"the crate outside the window", {0.85f, 3.6f}, [](Rgba8 c) { return c.r > c.b + 40; }},
  };
  for (const Image* shot : {&small, &large})
    for (const Probe& p : probes) {
      const Rgba8 c = DrawWorld::At(*shot, p.world);
      EXPECT_TRUE(p.fits(c)) << p.what << " at " << shot->width() << " wide: " << Describe(c);
    }

  // The large picture, halved, is the small one: art is rasterised for each size, not stretched, and the
  // effects play the same.
  double difference = 0;
  // Needs the large picture to be exactly twice the small one in both directions: for x = 269 the
  // block reaches column 539, the last of 540.
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) {
      const Rgba8 s = small.At(x, y);
      int sum[3] = {0, 0, 0};
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          const Rgba8 l = large.At(2 * x + dx, 2 * y + dy);
          sum[0] += l.r, sum[1] += l.g, sum[2] += l.b;
        }
      // The integer division drops the remainder: reds of 10, 11, 11 and 11 add up to 43 and give
      // 10. Alpha is left out of the comparison.
      difference += std::abs(sum[0] / 4 - s.r) + std::abs(sum[1] / 4 - s.g) + std::abs(sum[2] / 4 - s.b);
    }
  // The mean over pixels and three channels: 270 * 480 * 3 = 388800 samples, so the summed
  // difference must stay below 1166400.
  EXPECT_LT(difference / (small.width() * small.height() * 3), 3.0);
}

}  // namespace
}  // namespace eng
