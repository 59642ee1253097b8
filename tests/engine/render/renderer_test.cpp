/*
 * Draws onto small off-screen targets and reads the pixels back, covering placement, edges, tint,
 * clips and the lifetime of textures. The drawing tests share one path: create a texture, Clear,
 * draw, ReadPixels, then compare chosen pixels with colours worked out by hand. A draw names its
 * texture by an id, which can outlast the texture, while the Texture object owns it. The later
 * tests check what happens when either the texture or the renderer goes first.
 */
#include "engine/render/renderer.hpp"

#include <gtest/gtest.h>

#include "engine/render/display.hpp"

namespace eng {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

Image Solid(int w, int h, Rgba8 colour) {
  Image image(w, h);
  image.Fill(colour);
  return image;
}

// A quad of `size` pixels centred on `centre`, turned by `degrees` (clockwise on screen, since y is down).
Affine Centred(Vec2 centre, float degrees, Vec2 size) {
  // DrawQuad takes the unit square through the affine, so the right-hand factor first moves the
  // square's middle to the origin, and TRS then scales, turns and moves it. With centre {32, 32},
  // size {20, 20} and no turn, corner (0, 0) goes to (-0.5, -0.5), then (-10, -10), then (22, 22).
  return Affine::TRS(centre, degrees, size) * Affine{1, 0, 0, 1, -0.5f, -0.5f};
}

struct Probe {
  int x, y;
  Rgba8 colour;
};

void ExpectPixels(const Image& shot, std::initializer_list<Probe> probes) {
  for (const Probe& p : probes) {
    const Rgba8 got = shot.At(p.x, p.y);
    // The casts make channels print as numbers; byte-sized ones would stream as characters.
    EXPECT_EQ(got, p.colour) << "at " << p.x << "," << p.y << " got " << int(got.r) << " " << int(got.g)
                             << " " << int(got.b) << " " << int(got.a);
  }
}

class OffScreenRenderer : public ::testing::Test {
 protected:
  // Declared before the renderer, which is built from it, so it is also destroyed after it.
  Display display = Display::OffScreen({64, 64});
  Renderer renderer{display};
};

// A negative size mirrors the quad about its centre, and this happens before the turn. Width -40
// puts the texture's left, red half on the right, at x 32 to 52; a clockwise quarter turn then
// carries it from the right to below the centre.
TEST_F(OffScreenRenderer, QuadLandsWhereTheAffineSays) {
  // Left half red, right half blue, so mirroring shows.
  Image halves = Solid(16, 16, kRed);
  for (int y = 0; y < 16; ++y)
    for (int x = 8; x < 16; ++x) halves.Set(x, y, kBlue);
  const Texture square = renderer.CreateTexture(Solid(16, 16, kRed));
  const Texture split = renderer.CreateTexture(halves);
  // For the diamond, the sides lie 10 pixels from the centre and the corners 14.1, on the axes. So
  // (42, 32), 10 along an axis, is red, while (42, 42), 14.1 along the diagonal, is past a side.
  // For the bar, (42, 38) is 11.7 along its length, within the half length of 15, and 0.2 off its
  // middle line.
  struct Case {
    const char* name;
    TextureId texture;
    Affine quad;
    std::initializer_list<Probe> probes;
  };
  // Probes keep two pixels or more from every edge: the edges themselves are soft.
  const Case cases[] = {
      {"square turned 45 degrees: a diamond",
       square.id(),
       Centred({32, 32}, 45, {20, 20}),
       {{32, 22, kRed}, {42, 32, kRed}, {32, 32, kRed}, {22, 22, kBlack}, {42, 42, kBlack}}},
      {"bar turned 30 degrees points down and right",
       square.id(),
       Centred({32, 32}, 30, {30, 10}),
       {{42, 38, kRed}, {22, 26, kRed}, {42, 26, kBlack}, {22, 38, kBlack}}},
      {"stretched across and mirrored",
       split.id(),
       Centred({32, 32}, 0, {-40, 20}),
       {{20, 32, kBlue}, {44, 32, kRed}, {32, 18, kBlack}, {8, 32, kBlack}}},
      {"mirrored then turned a quarter: the red half ends up below",
       split.id(),
       Centred({32, 32}, 90, {-40, 20}),
       {{32, 44, kRed}, {32, 20, kBlue}, {17, 32, kBlack}}},
      {"flipped upside down by a negative height",
       split.id(),
       Centred({32, 32}, 0, {40, -20}),
       {{20, 32, kRed}, {44, 32, kBlue}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    renderer.Clear({0, 0, 0, 1});
    renderer.DrawQuad(c.texture, c.quad);
    ExpectPixels(renderer.ReadPixels(), c.probes);
  }
}

TEST_F(OffScreenRenderer, FeatheredEdgesFadeATurnedQuadButLeaveAnAlignedOneCrisp) {
  const Image red = Solid(16, 16, kRed);
  const Texture feathered = renderer.CreateTexture(red);
  const Texture hard = renderer.CreateTexture(red, TextureEdges::Hard);
  // Counts the pixels along the middle row that are neither background nor full red.
  const auto partial = [&](TextureId id, const Affine& quad) {
    renderer.Clear({0, 0, 0, 1});
    renderer.DrawQuad(id, quad);
    const Image shot = renderer.ReadPixels();
    int n = 0;
    for (int x = 0; x < 64; ++x) n += shot.At(x, 32).r > 0 && shot.At(x, 32).r < 255;
    return n;
  };
  const Affine turned = Centred({32, 32}, 30, {20, 20});
  // Covers pixels 24 to 39 exactly, one texel to a pixel, so there is no part-covered pixel for a
  // soft edge to show in.
  const Affine aligned{16, 0, 0, 16, 24, 24};
  EXPECT_GE(partial(feathered.id(), turned), 2) << "a soft edge on each side";
  EXPECT_EQ(partial(hard.id(), turned), 0);
  EXPECT_EQ(partial(feathered.id(), aligned), 0);
  // A count of no partial pixels would also come from a quad that drew nothing or lost its border,
  // so the first and last covered pixels and their outer neighbours are checked too.
  renderer.Clear({0, 0, 0, 1});
  renderer.DrawQuad(feathered.id(), aligned);
  ExpectPixels(renderer.ReadPixels(), {{24, 32, kRed}, {39, 32, kRed}, {23, 32, kBlack}, {40, 32, kBlack}});
}

TEST_F(OffScreenRenderer, TintMultipliesColourAndAlpha) {
  const Texture white = renderer.CreateTexture(Solid(8, 8, {255, 255, 255, 255}));
  renderer.Clear({0, 0, 0, 1});
  // Over black, red comes to 255 * 1 * 0.5 = 128 and green to 255 * 0.5 * 0.5 = 64: alpha is
  // applied once, on top of the colour.
  renderer.DrawQuad(white.id(), Affine{64, 0, 0, 64, 0, 0}, {1, 0.5f, 0, 0.5f});
  const Rgba8 got = renderer.ReadPixels().At(32, 32);
  EXPECT_NEAR(got.r, 128, 2);
  EXPECT_NEAR(got.g, 64, 2);
  EXPECT_EQ(got.b, 0);
}

TEST_F(OffScreenRenderer, ClipsKeepDrawsInsideOrOutside) {
  const Texture red = renderer.CreateTexture(Solid(4, 4, kRed));
  // Spans pixels 16 to 47 both ways, so the probes at 15, 16, 47 and 48 sit right on either side
  // of its border.
  const Rect hole{16, 16, 32, 32};
  // Half the quad's side is 60, more than the 45.3 from the target's centre to its corner, so it
  // covers the target at any angle and the clip alone decides what shows.
  const Affine turnedOverEverything = Centred({32, 32}, 20, {120, 120});
  struct Case {
    const char* name;
    Clip clip;
    std::initializer_list<Probe> probes;
  };
  const Case cases[] = {
      {"outside",
       {std::nullopt, hole},
       {{32, 32, kBlack},
        {16, 16, kBlack},
        {47, 47, kBlack},
        {15, 32, kRed},
        {48, 32, kRed},
        {32, 15, kRed},
        {32, 48, kRed},
        {2, 2, kRed},
        {61, 61, kRed}}},
      {"inside",
       {hole, std::nullopt},
       {{32, 32, kRed}, {16, 16, kRed}, {47, 47, kRed}, {15, 32, kBlack}, {48, 32, kBlack}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    renderer.Clear({0, 0, 0, 1});
    renderer.FillRect({0, 0, 64, 64}, {1, 0, 0, 1}, c.clip);
    ExpectPixels(renderer.ReadPixels(), c.probes);
    // Cleared again because red left by the fill would hide a quad that drew nothing.
    renderer.Clear({0, 0, 0, 1});
    renderer.DrawQuad(red.id(), turnedOverEverything, {}, c.clip);
    ExpectPixels(renderer.ReadPixels(), c.probes);
  }
}

TEST_F(OffScreenRenderer, ReleasedTextureReadsEmptyAndDrawsNothing) {
  Texture first = renderer.CreateTexture(Solid(4, 4, kRed));
  const TextureId stale = first.id();
  EXPECT_TRUE(renderer.Has(stale));
  EXPECT_EQ(renderer.TextureSize(stale), (PixelSize{4, 4}));
  first.Release();
  EXPECT_TRUE(first.empty());
  EXPECT_FALSE(renderer.Has(stale));
  // The freed slot is taken again, but the old id must not name the new texture.
  const Texture second = renderer.CreateTexture(Solid(4, 4, kBlue));
  EXPECT_FALSE(renderer.Has(stale));
  EXPECT_TRUE(renderer.Has(second.id()));
  EXPECT_EQ(renderer.liveTextures(), 1u);
  renderer.Clear({0, 0, 0, 1});
  // Blue here would mean that the stale id had reached the second texture.
  renderer.DrawQuad(stale, Affine{64, 0, 0, 64, 0, 0});
  ExpectPixels(renderer.ReadPixels(), {{32, 32, kBlack}});
  {
    Texture moved = renderer.CreateTexture(Solid(2, 2, kRed));
    Texture into = std::move(moved);
    // The move hands over ownership: two textures are live, not three, and leaving the block frees
    // just one.
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(renderer.liveTextures(), 2u);
  }
  EXPECT_EQ(renderer.liveTextures(), 1u);
}

TEST(Renderer, TextureMayOutliveItsRenderer) {
  Display display = Display::OffScreen({8, 8});
  // Declared outside the block so that it is still there when the renderer is destroyed.
  Texture survivor;
  {
    Renderer renderer(display);
    survivor = renderer.CreateTexture(Solid(2, 2, kRed));
    EXPECT_FALSE(survivor.empty());
  }
  EXPECT_TRUE(survivor.empty());
  // Releasing a texture the renderer's end has already emptied must do nothing.
  survivor.Release();
}

TEST(Display, OffScreenTargetHasItsSizeAndNoEvents) {
  Display display = Display::OffScreen({30, 50});
  EXPECT_TRUE(display.offScreen());
  EXPECT_EQ(display.pixelSize(), (PixelSize{30, 50}));
  EXPECT_FALSE(display.IsMinimised());
  std::vector<DisplayEvent> events;
  display.PollEvents(events);
  EXPECT_TRUE(events.empty());
  Renderer renderer(display);
  EXPECT_EQ(renderer.outputSize(), (PixelSize{30, 50}));
  EXPECT_EQ(renderer.ReadPixels().width(), 30);
}

}  // namespace
}  // namespace eng
