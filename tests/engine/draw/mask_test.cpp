/*
 * Checks sprite masks by the colours they leave on screen, and the rectangle subtraction on its
 * own by areas. The mask tests build the same three-colour stage, draw it off screen and compare
 * single pixels with the colour expected there. Between them they cover no mask, one mask, several
 * masks, masks switched off or destroyed, and a mask sized by its sprite. The subtraction test
 * needs no world or renderer.
 */
#include <gtest/gtest.h>

#include "draw_fixture.hpp"
#include "engine/draw/draw_context.hpp"
#include "engine/draw/sprite_mask.hpp"

namespace eng {
namespace {

using testing::Describe;
using testing::DrawWorld;

const Rgba8 kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// A white backdrop; over its left half a blue square seen only outside masks, over its right half a red one
// seen only inside them; and the masks given (each `[x, y, w, h]` in world units, around its centre). So left
// of the middle white means "masked out" and right of it white means "not masked in".
std::string Stage(std::initializer_list<Rect> masks) {
  // The squares meet at x = 0: each is 10.8 wide and centred 5.4 to its side. Order -1 keeps the
  // backdrop behind them, as they give no order of their own.
  std::string yaml =
      "name: Stage\nchildren:\n"
      "  - name: back\n    components:\n      - SpriteRenderer: {sprite: solid/white.svg, size: [20, 20], "
      "order: -1}\n"
      "  - name: outside\n    position: [-5.4, 0]\n    components:\n"
      "      - SpriteRenderer: {sprite: solid/blue.svg, size: [10.8, 20], mask: VisibleOutsideMask}\n"
      "  - name: inside\n    position: [5.4, 0]\n    components:\n"
      "      - SpriteRenderer: {sprite: solid/red.svg, size: [10.8, 20], mask: VisibleInsideMask}\n";
  for (const Rect& m : masks)
    yaml += "  - name: mask\n    position: [" + std::to_string(m.x) + ", " + std::to_string(m.y) +
            "]\n    components:\n      - SpriteMask: {size: [" + std::to_string(m.w) + ", " +
            std::to_string(m.h) + "]}\n";
  return yaml;
}

struct Probe {
  Vec2 world;
  Rgba8 colour;
};

TEST(SpriteMask, MaskedRenderersShowOnlyInsideOrOutsideTheActiveMasks) {
  struct Case {
    const char* name;
    // These lists only refer to arrays that live as long as `cases`, so a Case must not be kept
    // beyond this test.
    std::initializer_list<Rect> masks;
    std::initializer_list<Probe> probes;
  };
  const Case cases[] = {
      {"no mask: inside-mask renderers vanish, outside-mask ones show",
       {},
       {{{-3, 0}, kBlue}, {{-1, 8}, kBlue}, {{3, 0}, kWhite}, {{1, -8}, kWhite}}},
      {"one mask",
       {{0, 0, 4, 4}},
       {{{-1, 0}, kWhite},
        {{1, 0}, kRed},
        {{1.8f, 1.8f}, kRed},
        {{-3, 0}, kBlue},
        {{3, 0}, kWhite},
        {{1, 2.3f}, kWhite},
        {{-1, 2.3f}, kBlue}}},
      {"two overlapping masks: their union",
       {{-1, 0, 4, 2}, {1, 0, 4, 2}},
       {{{-2.8f, 0}, kWhite},
        {{-0.5f, 0}, kWhite},
        {{0.5f, 0}, kRed},
        {{2.8f, 0}, kRed},
        {{2.8f, 1.3f}, kWhite},
        {{-2.8f, 1.3f}, kBlue},
        {{3.3f, 0}, kWhite},
        {{-3.3f, 0}, kBlue}}},
      {"two apart",
       {{-3, 5, 2, 2}, {3, -5, 2, 2}},
       {{{-3, 5}, kWhite}, {{3, -5}, kRed}, {{-3, -5}, kBlue}, {{3, 5}, kWhite}, {{-3, 3.7f}, kBlue}}},
  };
  for (const Case& c : cases) {
    DrawWorld w;
    w.Build(Stage(c.masks));
    const Image shot = w.Shot();
    for (const Probe& p : c.probes) {
      const Rgba8 got = DrawWorld::At(shot, p.world);
      // Colours are compared exactly, so probes must keep clear of blended edges. The nearest ones
      // sit 0.2 units from a mask's edge, which is 2 pixels at the default 10 pixels a unit.
      EXPECT_EQ(got, p.colour) << c.name << " at " << p.world.x << "," << p.world.y << ": got "
                               << Describe(got);
    }
  }
}

TEST(SpriteMask, AMaskSwitchedOffStopsMasking) {
  DrawWorld w;
  Object& stage = w.Build(Stage({{0, 0, 4, 4}}));
  Image shot = w.Shot();
  EXPECT_EQ(DrawWorld::At(shot, {1, 0}), kRed);
  EXPECT_EQ(DrawWorld::At(shot, {-1, 0}), kWhite);
  stage.Find("mask")->SetActive(false);
  shot = w.Shot();
  EXPECT_EQ(DrawWorld::At(shot, {1, 0}), kWhite);
  EXPECT_EQ(DrawWorld::At(shot, {-1, 0}), kBlue);
  // The mask is switched on again before it is destroyed; left off, the last check would pass
  // whether or not destroying it had worked.
  stage.Find("mask")->SetActive(true);
  w.world().Destroy(*stage.Find("mask"));
  w.world().Step(0.016);
  EXPECT_EQ(DrawWorld::At(w.Shot(), {1, 0}), kWhite);
}

TEST(SpriteMask, AMaskTakesItsSpritesRectangleAndFollowsItsObject) {
  DrawWorld w;
  // red_over_blue is 50 x 100 design pixels: 0.5 x 1 units; scaled 4 times it is 2 x 4.
  Object& stage = w.Build(Stage({}));
  // The mask gets no size, so its rectangle has to come from the sprite and the object's scale.
  // Around (3, 0) it spans x 2 to 4 and y -2 to 2, wholly over the red half, and the two white
  // probes lie just right of it and just below it.
  Object& m = w.world().CreateObject("spriteMask", &stage);
  m.SetLocalScale({4, 4, 1});
  m.SetLocalPosition({3, 0, 0});
  SpriteMask& mask = m.Add<SpriteMask>();
  mask.sprite = SpriteRef::Load(w.pictures(), "solid/red_over_blue.svg");
  const Rect r = mask.WorldRect();
  EXPECT_FLOAT_EQ(r.w, 2);
  EXPECT_FLOAT_EQ(r.h, 4);
  const Image shot = w.Shot();
  EXPECT_EQ(DrawWorld::At(shot, {3, 1.8f}), kRed);
  EXPECT_EQ(DrawWorld::At(shot, {4.3f, 0}), kWhite);
  EXPECT_EQ(DrawWorld::At(shot, {3, -2.3f}), kWhite);
}

TEST(SubtractRect, PiecesAreDisjointCoverTheRestAndMissTheHole) {
  const Rect from{0, 0, 10, 6};
  // The holes lie inside, across a corner, across one side, over the whole rectangle, clear of it,
  // and along a full edge. Here x and y are a corner of the rectangle, not its centre as in Stage.
  const Rect holes[] = {{2, 2, 3, 2},     {-5, -5, 7, 7}, {8, 1, 10, 2},
                        {-1, -1, 20, 20}, {20, 20, 2, 2}, {0, 0, 10, 3}};
  auto area = [](Rect r) { return r.w * r.h; };
  auto overlap = [](Rect a, Rect b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    // Both extents must be positive before they are multiplied: for the hole at (20, 20) they are
    // -10 and -14, whose product would pass for an overlap of 140.
    return w > 0 && h > 0 ? w * h : 0.f;
  };
  for (const Rect& hole : holes) {
    std::vector<Rect> pieces;
    SubtractRect(from, hole, pieces);
    float total = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
      total += area(pieces[i]);
      EXPECT_EQ(overlap(pieces[i], hole), 0) << "piece " << i << " overlaps the hole";
      EXPECT_FLOAT_EQ(overlap(pieces[i], from), area(pieces[i])) << "piece " << i << " leaves the rectangle";
      for (size_t j = 0; j < i; ++j) EXPECT_EQ(overlap(pieces[i], pieces[j]), 0) << i << " and " << j;
    }
    // With no piece overlapping another, equal areas prove that nothing is left uncovered. The
    // hole at (-5, -5) takes a 2 x 2 corner, so the pieces must add up to 60 - 4 = 56; the hole
    // over everything must leave 0.
    EXPECT_FLOAT_EQ(total, area(from) - overlap(from, hole)) << hole.x << "," << hole.y;
  }
}

}  // namespace
}  // namespace eng
