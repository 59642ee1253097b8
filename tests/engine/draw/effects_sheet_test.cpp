/*
 * Plays the listed effects together in one world and checks on a single frame that each leaves
 * enough pixels unlike the backdrop around its own cell. The emitters are built and placed first,
 * then the world is stepped a quarter of a second, and only then is the frame drawn and read back,
 * so every cell is judged at the same moment. With GT_PICTURE_DIR set the sheet is also written
 * out as effects.png.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "draw_fixture.hpp"
#include "engine/draw/particle_system.hpp"

namespace eng {
namespace {

using testing::DrawWorld;

// The game's effects, each in a cell of a sheet on a night backdrop, caught a moment after they start.
TEST(EffectsSheet, EveryEffectOfTheGameShowsInItsCell) {
  const std::string assets = std::string(GT_SOURCE_DIR) + "/assets";
  DrawWorld w({540, 960}, assets);
  w.camera().background = {0.176f, 0.208f, 0.380f, 1};
  struct Cell {
    const char* file;
    Vec2 at;
  };
  const Cell cells[] = {{"stars", {-3.4f, 6.5f}},   {"dust", {0, 5.5f}},     {"smoke", {3.4f, 5}},
                        {"fire", {-3.4f, 1.2f}},    {"splash", {0, 0.5f}},   {"sparks", {3.4f, 2}},
                        {"splat", {-3.4f, -3}},     {"sparkle", {0, -2.5f}}, {"confetti", {3.4f, -4}},
                        {"leaves", {-3.4f, -6.5f}}, {"coins", {0, -7.5f}}};
  for (const Cell& c : cells) {
    auto tmpl = std::make_shared<ObjectTemplate>(ReadYamlFile(assets + "/fx/" + c.file + ".yaml"), c.file);
    Object& fx = BuildFromTemplate(w.world(), tmpl, {});
    fx.SetPosition({c.at, 0});
    ASSERT_NE(fx.Get<ParticleSystem>(), nullptr) << c.file;
  }
  for (int i = 0; i < 15; ++i) w.world().Step(1.0 / 60.0);
  const Image shot = w.Shot();
  if (const char* dir = std::getenv("GT_PICTURE_DIR")) shot.WritePng(std::string(dir) + "/effects.png");

  // The corner pixel stands for the backdrop, so no effect may reach the top left of the frame.
  const Rgba8 night = shot.At(0, 0);
  for (const Cell& c : cells) {
    // Pixels unlike the backdrop near the emitter.
    int changed = 0;
    for (float y = -2; y <= 2; y += 0.1f)
      for (float x = -2; x <= 2; x += 0.1f) {
        const Rgba8 p = DrawWorld::At(shot, {c.at.x + x, c.at.y + y});
        // The comparison adds 0 or 1: channel differences of 10, 20 and 15 sum to 45 and count.
        changed += std::abs(p.r - night.r) + std::abs(p.g - night.g) + std::abs(p.b - night.b) > 40;
      }
    EXPECT_GT(changed, 40) << c.file << " barely shows";
  }
}

}  // namespace
}  // namespace eng
