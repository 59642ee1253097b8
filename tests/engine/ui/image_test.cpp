/*
 * Checks the meshes that cut a picture into fills and slices, then how a UiImage draws one on the
 * screen. The fill tests call the mesh builder directly and judge it by total area, by the bounds
 * of its vertices and by the picture coordinates, so they do not depend on how the shape is split
 * into triangles. The drawing test sends an image through the whole UI and reads the draw command
 * that comes out. In the mesh tests y grows upwards, while the screen box at the end is measured
 * from the top.
 */
#include <cmath>

#include "engine/assets/content_error.hpp"
#include "engine/ui/image_mesh.hpp"
#include "engine/ui/ui_image.hpp"
#include "ui_fixture.hpp"

namespace eng {
namespace {

// Adds up the triangles, three vertices at a time, each as half the size of a cross product.
// Winding does not matter, but overlapping triangles count twice, so a mesh that covers some part
// double fails an area check. An empty mesh gives 0.
float Area(const UiMesh& m) {
  float a = 0;
  for (size_t i = 0; i + 2 < m.size(); i += 3) {
    const Vec2 p = m[i].position, q = m[i + 1].position, r = m[i + 2].position;
    a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
  }
  return a;
}

// Every vertex's picture coordinates are where it lies in the rectangle: the picture is cut, never squeezed.
void ExpectUvFollowsPosition(const UiMesh& m, Rect r) {
  for (const UiVertex& v : m) {
    EXPECT_NEAR(v.uv.x, (v.position.x - r.x) / r.w, 1e-5);
    // Picture coordinates run downwards: the bottom edge of the rectangle has v = 1 and the top
    // edge v = 0.
    EXPECT_NEAR(v.uv.y, 1 - (v.position.y - r.y) / r.h, 1e-5);
  }
}

TEST(ImageMesh, FillsUncoverTheRightPartOfTheRectangle) {
  const Rect r{10, 20, 200, 200};
  struct Case {
    FillMethod method;
    FillOrigin origin;
    bool clockwise;
    float amount;
    Rect within;  // every vertex lies in here
  };
  // The square's centre is (110, 120). A fill from the right by 0.25 keeps the last 50 of 200
  // units, starting at x = 160. Half a clockwise turn from the bottom sweeps the left half, x from
  // 10 to 110.
  const Case cases[] = {
      {FillMethod::Horizontal, FillOrigin::Left, true, 0.3f, {10, 20, 60, 200}},
      {FillMethod::Horizontal, FillOrigin::Right, true, 0.25f, {160, 20, 50, 200}},
      {FillMethod::Vertical, FillOrigin::Bottom, true, 0.5f, {10, 20, 200, 100}},
      {FillMethod::Vertical, FillOrigin::Top, true, 0.1f, {10, 200, 200, 20}},
      // A quarter sweep from twelve o'clock: clockwise covers the upper right, the other way the upper left.
      {FillMethod::Radial, FillOrigin::Top, true, 0.25f, {110, 120, 100, 100}},
      {FillMethod::Radial, FillOrigin::Top, false, 0.25f, {10, 120, 100, 100}},
      {FillMethod::Radial, FillOrigin::Bottom, true, 0.5f, {10, 20, 100, 200}},
      {FillMethod::Radial, FillOrigin::Right, true, 0.75f, {10, 20, 200, 200}},
      {FillMethod::Radial, FillOrigin::Left, true, 1, {10, 20, 200, 200}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "method " << int(c.method) << " origin " << int(c.origin)
                                      << " amount " << c.amount << (c.clockwise ? " clockwise" : ""));
    const UiMesh m = FilledMesh(r, c.method, c.origin, c.amount, c.clockwise);
    // On a square, quarter sweeps cover quarters too.
    EXPECT_NEAR(Area(m), c.amount * r.w * r.h, 0.5f);
    // Grown by a thousandth on each side, so that rounding at the edge does not fail a vertex that
    // lies on it.
    const Rect near{c.within.x - 1e-3f, c.within.y - 1e-3f, c.within.w + 2e-3f, c.within.h + 2e-3f};
    for (const UiVertex& v : m) EXPECT_TRUE(near.Contains(v.position)) << v.position.x << "," << v.position.y;
    ExpectUvFollowsPosition(m, r);
  }
  // Nothing filled must mean no triangles, not flat ones.
  EXPECT_TRUE(FilledMesh(r, FillMethod::Radial, FillOrigin::Top, 0, true).empty());
  // A horizontal fill can only start from the left or the right, so an origin that does not fit
  // the method is refused with an exception.
  EXPECT_THROW(FilledMesh(r, FillMethod::Horizontal, FillOrigin::Top, 0.5f, true), std::invalid_argument);
}

TEST(ImageMesh, RadialFillGrowsSteadilyAndFollowsTheHand) {
  const Rect r{0, 0, 300, 100};
  float last = 0;
  // On a wide rectangle equal angles uncover unequal areas, so no exact share is expected on the
  // way, only that each step adds something and that the full turn covers everything.
  for (int i = 1; i <= 20; ++i) {
    const float amount = float(i) / 20;
    const float a = Area(FilledMesh(r, FillMethod::Radial, FillOrigin::Bottom, amount, true));
    EXPECT_GT(a, last) << amount;
    last = a;
  }
  EXPECT_NEAR(last, 300 * 100, 0.5f);
  // Clockwise from six o'clock, the first eighth of a turn stays left of the centre and below it.
  for (const UiVertex& v : FilledMesh(r, FillMethod::Radial, FillOrigin::Bottom, 0.125f, true)) {
    EXPECT_LE(v.position.x, 150.001f);
    EXPECT_LE(v.position.y, 50.001f);
  }
}

TEST(ImageMesh, SlicedCornersKeepTheirSizeAndShrinkOnlyWhenTheyMust) {
  const Vec2 picture{120, 90};
  const Borders b{30, 20, 30, 20};
  const UiMesh m = SlicedMesh({0, 0, 600, 300}, picture, b, 2, /*fillCentre=*/true);
  ASSERT_EQ(m.size(), 9u * 6);
  EXPECT_NEAR(Area(m), 600 * 300, 0.01f);
  // The bottom-left piece: 30 x 20 picture pixels at two units each, cut from the picture's bottom-left
  // corner.
  const UiVertex* far = nullptr;
  // Picks the corner farthest from the origin whatever order the six vertices come in. It does
  // rely on the bottom-left piece being the first in the mesh.
  for (size_t i = 0; i < 6; ++i)
    if (!far || m[i].position.x + m[i].position.y > far->position.x + far->position.y) far = &m[i];
  EXPECT_EQ(far->position, (Vec2{60, 40}));
  EXPECT_NEAR(far->uv.x, 30.f / 120, 1e-6);
  EXPECT_NEAR(far->uv.y, 1 - 20.f / 90, 1e-6);

  const UiMesh hollow = SlicedMesh({0, 0, 600, 300}, picture, b, 2, /*fillCentre=*/false);
  // Without the centre, the middle 480 x 220 is missing: 180000 - 105600 leaves 74400.
  EXPECT_NEAR(Area(hollow), 600 * 300 - (600 - 120) * (300 - 80), 0.01f);
  // Narrower than two borders: both shrink evenly, nothing overlaps.
  EXPECT_NEAR(Area(SlicedMesh({0, 0, 60, 300}, picture, b, 2, true)), 60 * 300, 0.01f);
}

TEST(ImageMesh, PreserveAspectCentresTheLargestFit) {
  // The height limits the fit: 100 / 64 is smaller than 400 / 64, so the picture becomes 100 x 100
  // with 150 free on either side.
  const Rect f = FitAspect({0, 0, 400, 100}, {64, 64});
  EXPECT_EQ(f, (Rect{150, 0, 100, 100}));
}

struct ImageDrawTest : testing::UiFixture {};

TEST_F(ImageDrawTest, DrawsOnScreenAndMissingPicturesAreLoud) {
  Object& bar = Make("Bar", {0, 0}, {400, 100});
  auto& image = bar.Add<UiImage>();
  image.picture = "panel";
  image.type = ImageType::Filled;
  image.fillAmount = 0.5f;
  image.color = {1, 0.5f, 0, 0.8f};
  // Half scale: the 400 x 100 bar covers 200 x 50 pixels around the screen's centre (270, 480), so
  // its top left is (170, 455) and the fill ends at x = 270.
  ui.SetScreenSize({540, 960});
  std::vector<UiDrawCommand> drawn;
  ui.Draw(drawn);
  ASSERT_EQ(drawn.size(), 1u);
  const UiDrawCommand& c = drawn[0];
  EXPECT_EQ(c.kind, UiDrawKind::Picture);
  EXPECT_EQ(c.picture, "panel");
  EXPECT_FALSE(c.wholePicture);
  EXPECT_EQ(c.tint, image.color);
  EXPECT_NEAR(Area(c.triangles), 200 * 50 / 2.f, 0.1f) << "half of the bar, at half scale";
  for (const UiVertex& v : c.triangles) EXPECT_LE(v.position.x, 270 + 0.01f) << "filled from the left";
  EXPECT_EQ(c.box.Apply({0, 0}), (Vec2{170, 455})) << "the unit square's corner is the bar's top left";

  // No such picture exists. Drawing must throw, and the error must carry both the wrong name and
  // the path of the object that asked for it.
  image.picture = "pannel";
  try {
    ui.Draw(drawn);
    FAIL() << "a missing picture drew";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.Name(), "pannel");
    EXPECT_NE(std::string(e.what()).find("Canvas/Bar"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace eng
