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

// A sliced panel on a tall phone: nine rectangles of a large picture in bands, in one call, the centre
// shrunk. Every band lands where its rectangle puts it. The software renderer once paired triangles of
// neighbouring pieces and drew part of the centre from the wrong part of the picture at exactly these sizes.
TEST(Triangles, TheNinePiecesOfASlicedPanelLandWhereTheyBelong) {
  constexpr int kW = 1286, kH = 1549, kBands = 12;
  const auto colour = [](int bx, int by) {
    const int band = bx + kBands * by;
    return Rgba8{std::uint8_t(band), std::uint8_t(255 - band), std::uint8_t(band % 2 ? 255 : 0), 255};
  };
  Image bands(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) bands.Set(x, y, colour(x * kBands / kW, y * kBands / kH));
  Display display = Display::OffScreen({1080, 2520});
  Renderer renderer{display};
  const Texture pic = renderer.CreateTexture(bands, TextureEdges::Feathered);
  renderer.Clear({0, 0, 0, 1});
  // Columns and rows on the screen (rows from the bottom up) and where they cut the picture.
  const float xs[] = {40, 130, 950, 1040}, ys[] = {2270, 2160, 1359.6f, 1209.6f};
  const float us[] = {0, 0.0918367f, 0.9081633f, 1}, vs[] = {1, 0.9067797f, 0.1271186f, 0};
  std::vector<TexturedVertex> mesh;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const TexturedVertex bl{{xs[col], ys[row]}, {us[col], vs[row]}},
          br{{xs[col + 1], ys[row]}, {us[col + 1], vs[row]}};
      const TexturedVertex tr{{xs[col + 1], ys[row + 1]}, {us[col + 1], vs[row + 1]}},
          tl{{xs[col], ys[row + 1]}, {us[col], vs[row + 1]}};
      mesh.insert(mesh.end(), {bl, br, tr, bl, tr, tl});
    }
  renderer.DrawTriangles(pic.id(), mesh);
  const Image shot = renderer.ReadPixels();
  // The middle of every band of the picture inside the centre piece, and where the centre puts it.
  for (int by = 0; by < kBands; ++by)
    for (int bx = 0; bx < kBands; ++bx) {
      const float u = (bx + 0.5f) / kBands, v = (by + 0.5f) / kBands;
      const float fx = (u - us[1]) / (us[2] - us[1]), fy = (v - vs[2]) / (vs[1] - vs[2]);
      if (fx < 0.02f || fx > 0.98f || fy < 0.02f || fy > 0.98f) continue;
      const int x = int(xs[1] + fx * (xs[2] - xs[1])), y = int(ys[2] + fy * (ys[1] - ys[2]));
      EXPECT_EQ(shot.At(x, y), colour(bx, by)) << "band " << bx << "," << by << " at " << x << "," << y;
    }
}
}  // namespace
}  // namespace eng
