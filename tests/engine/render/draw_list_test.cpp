#include "engine/render/draw_list.hpp"

#include <gtest/gtest.h>

#include "engine/render/display.hpp"
#include "engine/render/renderer.hpp"

namespace eng {
namespace {

TEST(DrawList, SortsByLayerThenOrderThenSequence) {
  DrawList list;
  // Added out of order on purpose; the tint's red channel records which was added when.
  const DrawOrder added[] = {{2, 0}, {0, 5}, {1, -3}, {0, 5}, {0, -1}, {2, 0}, {1, -3}, {-1, 100}};
  for (int i = 0; i < 8; ++i) list.AddFill(added[i], {0, 0, 1, 1}, {float(i), 0, 0, 1});
  list.Sort();
  const int expected[] = {7, 4, 1, 3, 2, 6, 0, 5};
  ASSERT_EQ(list.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(int(list.items()[i].tint.r), expected[i]) << "position " << i;
    EXPECT_EQ(list.items()[i].sequence, std::uint32_t(expected[i]));
  }
  list.Clear();
  list.AddFill({}, {0, 0, 1, 1}, {});
  EXPECT_EQ(list.items()[0].sequence, 0u) << "sequence restarts each frame";
}

TEST(DrawList, SubmitDrawsBackToFront) {
  Display display = Display::OffScreen({16, 16});
  Renderer renderer(display);
  Image white(16, 16);
  white.Fill({255, 255, 255, 255});
  const Texture texture = renderer.CreateTexture(white);
  DrawList list;
  // The green quad is added first but sits on a higher layer; the blue fill shares its layer, is added
  // later, and must still come over it; the red fill sits below both.
  list.AddQuad({1, 0}, texture.id(), Affine{16, 0, 0, 16, 0, 0}, {0, 1, 0, 1});
  list.AddFill({1, 0}, {0, 0, 8, 16}, {0, 0, 1, 1});
  list.AddFill({0, 9}, {0, 0, 16, 16}, {1, 0, 0, 1});
  renderer.Clear({0, 0, 0, 1});
  list.Submit(renderer);
  const Image shot = renderer.ReadPixels();
  EXPECT_EQ(shot.At(4, 8), (Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(shot.At(12, 8), (Rgba8{0, 255, 0, 255}));
}

}  // namespace
}  // namespace eng
