/*
 * Checks where a sprite's pixels land for different pivots, flips, sizes, mirrored edges and
 * colours. Each case is a fragment of YAML fields put into an object scaled by 4; the world is
 * drawn once and then probed at several world positions. Red and blue halves reveal the
 * orientation, and black marks places the picture must not cover.
 */
#include <gtest/gtest.h>

#include "draw_fixture.hpp"
#include "engine/draw/sprite_renderer.hpp"

namespace eng {
namespace {

using testing::Describe;
using testing::DrawWorld;

const Rgba8 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

TEST(SpriteRenderer, PivotFlipsSizeAndPlacementPutThePictureWhereExpected) {
  struct Probe {
    Vec2 world;
    Rgba8 colour;
  };
  struct Case {
    const char* name;
    std::string fields;  // the picture is red over blue, 0.5 x 1 units, here scaled 4 times: 2 x 4
    std::initializer_list<Probe> probes;
  };
  // Centred, the picture spans x -1 to 1 and y -2 to 2, so 1.3 and 2.3 fall just outside. With the
  // pivot at the bottom it spans y 0 to 4, red from 2 up. Flipped about its left corner it spans x
  // -2 to 0. Size [2, 1] gives 8 by 4. Mirroring at the top edge maps y to 4 - y: 3 reads 1, red,
  // and 5 reads -1, blue.
  const Case cases[] = {
      {"centred",
       "sprite: solid/red_over_blue.svg",
       {{{0, 1}, kRed}, {{0, -1}, kBlue}, {{1.3f, 0}, kBlack}, {{0, 2.3f}, kBlack}}},
      {"flipped upside down about its pivot",
       "sprite: solid/red_over_blue.svg, flipY: true",
       {{{0, 1}, kBlue}, {{0, -1}, kRed}}},
      {"standing on its pivot",
       "sprite: {file: solid/red_over_blue.svg, pivot: [0.5, 0]}",
       {{{0, 3}, kRed}, {{0, 1}, kBlue}, {{0, -0.3f}, kBlack}}},
      {"flipped sideways about a corner pivot",
       "sprite: {file: solid/red_over_blue.svg, pivot: [0, 0]}, flipX: true",
       {{{-1, 3}, kRed}, {{-1, 1}, kBlue}, {{1, 1}, kBlack}}},
      {"a size of its own",
       "sprite: solid/red_over_blue.svg, size: [2, 1]",
       {{{1.6f, 1}, kRed}, {{-1.6f, -1}, kBlue}, {{4.8f, 0}, kBlack}, {{0, 2.6f}, kBlack}}},
      {"continued past its top and bottom by mirror images",
       "sprite: solid/red_over_blue.svg, mirrorEdges: Both",
       {{{0, 1}, kRed}, {{0, 3}, kRed}, {{0, 5}, kBlue}, {{0, -3}, kBlue}, {{0, -5}, kRed}, {{1.3f, 3}, kBlack}}},
      {"continued past its bottom only",
       "sprite: solid/red_over_blue.svg, mirrorEdges: Below",
       {{{0, 3}, kBlack}, {{0, -3}, kBlue}, {{0, -5}, kRed}}},
      {"coloured",
       "sprite: solid/red_over_blue.svg, color: \"#00000000\"",
       {{{0, 1}, kBlack}, {{0, -1}, kBlack}}},
  };
  for (const Case& c : cases) {
    DrawWorld w;
    // The scale sits on the object, so a size given in the fields is multiplied by it as well.
    w.Build("name: Sprite\nscale: 4\ncomponents:\n  - SpriteRenderer: {" + c.fields + "}\n");
    const Image shot = w.Shot();
    for (const Probe& p : c.probes) {
      const Rgba8 got = DrawWorld::At(shot, p.world);
      EXPECT_EQ(got, p.colour) << c.name << " at " << p.world.x << "," << p.world.y << ": " << Describe(got);
    }
  }
}

}  // namespace
}  // namespace eng
