#include <gtest/gtest.h>

#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"

namespace eng {
namespace {

// A picture of four coloured quarters, so a wrong or flipped lookup shows.
Image Quarters() {
  Image image(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      image.Set(x, y,
                x < 8 ? (y < 8 ? Rgba8{255, 0, 0, 255} : Rgba8{0, 255, 0, 255})
                      : (y < 8 ? Rgba8{0, 0, 255, 255} : Rgba8{255, 255, 0, 255}));
  return image;
}

std::vector<TexturedVertex> Rectangle(Rect at, Rect uv) {
  const TexturedVertex a{{at.x, at.y}, {uv.x, uv.y}}, b{{at.x + at.w, at.y}, {uv.x + uv.w, uv.y}};
  const TexturedVertex c{{at.x + at.w, at.y + at.h}, {uv.x + uv.w, uv.y + uv.h}},
      d{{at.x, at.y + at.h}, {uv.x, uv.y + uv.h}};
  return {a, b, c, a, c, d};
}

TEST(Triangles, SamplePartsOfThePictureAndFillPlainShapes) {
  for (const TextureEdges edges : {TextureEdges::Feathered, TextureEdges::Hard}) {
    SCOPED_TRACE(edges == TextureEdges::Feathered ? "feathered" : "hard");
    Display display = Display::OffScreen({64, 64});
    Renderer renderer{display};
    const Texture pic = renderer.CreateTexture(Quarters(), edges);
    renderer.Clear({0, 0, 0, 1});
    // The picture's right half (blue over yellow) stretched over the left half of the target.
    renderer.DrawTriangles(pic.id(), Rectangle({0, 0, 32, 64}, {0.5f, 0, 0.5f, 1}));
    // A plain half-transparent white triangle in the bottom right corner, clipped to the right half.
    const std::vector<TexturedVertex> corner{{{64, 40}, {}}, {{64, 64}, {}}, {{20, 64}, {}}};
    renderer.DrawTriangles({}, corner, {1, 1, 1, 0.5f}, Clip{Rect{32, 0, 32, 64}, std::nullopt});
    const Image shot = renderer.ReadPixels();
    EXPECT_EQ(shot.At(16, 10), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(shot.At(16, 54), (Rgba8{255, 255, 0, 255}));
    EXPECT_EQ(shot.At(40, 10), (Rgba8{0, 0, 0, 255}));
    EXPECT_NEAR(shot.At(60, 62).r, 128, 2);
    EXPECT_EQ(shot.At(30, 63).r, 255) << "the clip keeps the triangle off the left half";
    EXPECT_EQ(shot.At(30, 63).b, 0);
  }
}

}  // namespace
}  // namespace eng
