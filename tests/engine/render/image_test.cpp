/*
 * Checks pixel images without any display: a trip through a PNG file, the error for a file that
 * cannot be read, and colour spread into transparent pixels. The file tests each work in a scratch
 * folder that goes away with the test. Pixels are addressed by column, then row, and hold straight
 * colour in memory.
 */
#include "engine/render/image.hpp"

#include <gtest/gtest.h>

#include "engine/render/render_error.hpp"
#include "scratch_dir.hpp"

namespace eng {
namespace {

TEST(Image, PngRoundTripKeepsStraightColourAndAlpha) {
  testing::ScratchDir dir;
  Image image(3, 2);
  // The fourth pixel shows the loss allowed for below: red 200 at alpha 128 is stored as about 100
  // and comes back as about 199.
  const Rgba8 cases[] = {{255, 0, 0, 255},    {10, 200, 30, 255}, {255, 255, 255, 0},
                         {200, 100, 50, 128}, {0, 0, 255, 255},   {40, 80, 120, 200}};
  for (int i = 0; i < 6; ++i) image.Set(i % 3, i / 3, cases[i]);
  image.WritePng(dir.File("round.png"));
  const Image back = Image::ReadPng(dir.File("round.png"));
  ASSERT_EQ(back.width(), 3);
  ASSERT_EQ(back.height(), 2);
  for (int i = 0; i < 6; ++i) {
    const Rgba8 want = cases[i], got = back.At(i % 3, i / 3);
    SCOPED_TRACE(i);
    EXPECT_EQ(got.a, want.a);
    // Premultiplying by alpha 0 wipes out the colour, so the white of {255, 255, 255, 0} cannot
    // come back.
    if (want.a == 0) continue;
    // The file stores premultiplied colour, so part-transparent pixels come back within rounding.
    EXPECT_NEAR(got.r, want.r, 2);
    EXPECT_NEAR(got.g, want.g, 2);
    EXPECT_NEAR(got.b, want.b, 2);
  }
}

TEST(Image, UnreadablePngNamesTheFile) {
  testing::ScratchDir dir;
  const std::string missing = dir.File("absent.png");
  const std::string garbage = dir.Write("garbage.png", "not a picture at all");
  // One path was never created and the other holds bytes that are no PNG; both must end in the
  // same kind of error.
  for (const std::string& path : {missing, garbage}) {
    try {
      Image::ReadPng(path);
      ADD_FAILURE() << "read " << path;
    } catch (const RenderError& e) {
      EXPECT_EQ(e.file(), path);
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos);
    }
  }
}

TEST(Image, BleedingColoursTransparentEdgesWithoutShowingThem) {
  // A red pixel in a transparent field: its neighbours, and theirs, take red; farther ones stay untouched.
  Image image(7, 1);
  image.Set(3, 0, {255, 0, 0, 255});
  BleedEdgeColours(image);
  // The colour reaches two pixels each way from x = 3, while alpha stays 0.
  for (int x : {1, 2, 4, 5}) {
    EXPECT_EQ(image.At(x, 0), (Rgba8{255, 0, 0, 0})) << x;
  }
  EXPECT_EQ(image.At(0, 0), (Rgba8{0, 0, 0, 0}));
  EXPECT_EQ(image.At(6, 0), (Rgba8{0, 0, 0, 0}));
  EXPECT_EQ(image.At(3, 0), (Rgba8{255, 0, 0, 255}));
}

}  // namespace
}  // namespace eng
