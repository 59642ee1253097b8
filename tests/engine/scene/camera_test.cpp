#include <gtest/gtest.h>

#include "engine/scene/camera.hpp"
#include "engine/scene/world.hpp"

namespace eng {
namespace {

TEST(Camera, ScreenAndWorldRoundTripAndMatchTheMatrix) {
  World world;
  world.CreateScene("Test");
  Object& o = world.CreateObject("cam");
  o.SetLocalPosition({3, -1, -10});
  Camera& cam = o.Add<Camera>();
  const Vec2 viewport{540, 960};
  // The top-left pixel is the top-left corner of the view; the centre pixel is the camera's position.
  const Vec2 centre = cam.ScreenToWorld({270, 480}, viewport);
  EXPECT_NEAR(centre.x, 3, 1e-5);
  EXPECT_NEAR(centre.y, -1, 1e-5);
  const Vec2 topLeft = cam.ScreenToWorld({0, 0}, viewport);
  EXPECT_NEAR(topLeft.y, -1 + 9.6f, 1e-5);
  EXPECT_NEAR(topLeft.x, 3 - 9.6f * 540 / 960, 1e-5);
  const Vec2 p{4.25f, 2.5f};
  const Vec2 s = cam.WorldToScreen(p, viewport);
  const Vec2 m = cam.WorldToScreenMatrix(viewport).Apply(p);
  EXPECT_NEAR(s.x, m.x, 1e-3);
  EXPECT_NEAR(s.y, m.y, 1e-3);
  const Vec2 back = cam.ScreenToWorld(s, viewport);
  EXPECT_NEAR(back.x, p.x, 1e-4);
  EXPECT_NEAR(back.y, p.y, 1e-4);
}

}  // namespace
}  // namespace eng
