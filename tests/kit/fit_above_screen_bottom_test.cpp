// The monster's stand on the bottom edge of the view: where it is put and how large, on tall and on wide
// screens, and again when the view changes.
#include "kit/fit_above_screen_bottom.hpp"

#include "kit_fixture.hpp"

namespace kit_test {
namespace {

TEST_F(KitFixture, AFigureStandsOnTheViewsBottomEdgeSizedToStayUnderTheCeiling) {
  struct Case {
    const char* screen;
    eng::Vec2 px;
    float orthographicSize;  // as the gameplay camera is fitted to show 10.8 units across
    float y, scale;
  };
  // margin 0.3, ceiling -5, reach 8: the scale is (ceiling - y) / 8, between 0.4 and 0.6.
  const Case cases[] = {
      {"9:16", {1080, 1920}, 9.6f, -9.3f, 0.5375f},
      {"9:21, room to spare", {1080, 2520}, 12.6f, -12.3f, 0.6f},
      {"3:4, little room", {1536, 2048}, 7.2f, -6.9f, 0.4f},
  };
  eng::Object& figure = world.CreateObject("Figure");
  figure.SetActive(false);
  figure.SetPosition({1.5f, 0, 0});
  auto& fit = figure.Add<FitAboveScreenBottom>();
  fit.margin = 0.3f;
  fit.ceiling = -5;
  fit.height = 8;
  fit.scaleMax = 0.6f;
  fit.scaleMin = 0.4f;
  figure.SetActive(true);
  for (const Case& c : cases) {
    touch.SetViewport(c.px);
    camera->orthographicSize = c.orthographicSize;
    Step();
    EXPECT_NEAR(figure.Position().y, c.y, 1e-4f) << c.screen;
    EXPECT_NEAR(figure.LocalScale().x, c.scale, 1e-4f) << c.screen;
    EXPECT_EQ(figure.LocalScale().x, figure.LocalScale().y) << c.screen;
    EXPECT_EQ(figure.Position().x, 1.5f) << c.screen << ": only its height is chosen";
  }
  // Switched off, it misses a change of view; it fits again the moment it is back.
  figure.SetActive(false);
  touch.SetViewport({1080, 1920});
  camera->orthographicSize = 9.6f;
  figure.SetActive(true);
  EXPECT_NEAR(figure.Position().y, -9.3f, 1e-4f);
}

}  // namespace
}  // namespace kit_test
