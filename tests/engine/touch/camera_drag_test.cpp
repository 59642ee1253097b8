/*
 * Checks how a finger dragging over empty ground moves the camera, and what limits or stops it.
 * The fixture puts the drag component on the camera and gives it a plane whose extent bounds the
 * camera's position. Tests send pointer events in pixels, 10 to a world unit, then call Step()
 * before reading the camera, whose position carries over from one drag to the next.
 */
#include <gtest/gtest.h>

#include "engine/touch/camera_drag.hpp"
#include "engine/touch/pickable.hpp"
#include "engine/touch/touch_plane.hpp"
#include "touch_fixture.hpp"

namespace eng::touch_test {
namespace {

struct CameraDragging : TouchFixture {
  CameraDrag& drag = camera->GetObject().Add<CameraDrag>();
  TouchPlane& plane = world.CreateObject("homeBackground").Add<TouchPlane>();

  CameraDragging() {
    plane.minX = -4;
    plane.maxX = 4;
    drag.plane = &plane;
  }
  // Drags a free finger by `dx` pixels in steps of 10 and returns the camera's x.
  float DragBy(float dx) {
    const Vec2 start{50, 50};
    touch.PointerDown(0, start);
    for (float d = 10; d <= std::abs(dx); d += 10) touch.PointerMove(0, start + Vec2{dx < 0 ? -d : d, 5});
    touch.PointerUp(0, start + Vec2{dx, 5});
    Step();
    return camera->GetObject().Position().x;
  }
};

TEST_F(CameraDragging, TheWorldFollowsTheFingerInsideThePlane) {
  const Vec2 grabbed = touch.ScreenToWorld({50, 50});
  touch.PointerDown(0, {50, 50});
  touch.PointerMove(0, {30, 40});
  Step();
  // The world point first touched is under the finger again; vertically the camera stays.
  const Vec2 now = touch.ScreenToWorld({30, 40});
  EXPECT_NEAR(now.x, grabbed.x, 1e-4);
  EXPECT_EQ(camera->GetObject().Position().y, 0);
  EXPECT_EQ(camera->GetObject().Position().z, -10);
  touch.PointerUp(0, {30, 40});
  Step();

  // The drag above left the camera at x 2, so 10 px to the left gives 3; the next 30 px would give
  // 6 but stop at maxX.
  EXPECT_NEAR(DragBy(-10), 3, 1e-4);
  EXPECT_NEAR(DragBy(-30), 4, 1e-4) << "held at the bound";
  EXPECT_NEAR(DragBy(100), -4, 1e-4) << "and at the other";
  plane.GetObject().SetPosition({2, 0, 0});
  // With the plane at x 2 the bounds are -2 to 6: from -4 the drag leads to -3, which is pulled in
  // to -2.
  EXPECT_NEAR(DragBy(-10), -2, 1e-4) << "the plane's bounds move with it";
}

TEST_F(CameraDragging, VerticalDragAndWhatStopsIt) {
  drag.horizontal = false;
  drag.vertical = true;
  plane.minY = -6;
  plane.maxY = 6;
  touch.PointerDown(0, {50, 50});
  touch.PointerMove(0, {80, 70});  // finger down 20 px: the camera goes up 2 units
  Step();
  EXPECT_EQ(camera->GetObject().Position().x, 0);
  EXPECT_NEAR(camera->GetObject().Position().y, 2, 1e-4);
  drag.SetEnabled(false);
  touch.PointerMove(0, {80, 90});
  touch.PointerUp(0, {80, 90});
  Step();
  EXPECT_NEAR(camera->GetObject().Position().y, 2, 1e-4) << "switched off mid-drag";

  drag.SetEnabled(true);
  drag.vertical = false;
  drag.horizontal = true;
  // The camera stands at y 2 by now, so the prop is placed through ScreenToWorld to lie under the
  // point where DragBy puts its finger down.
  Object& prop = Box("prop", touch.ScreenToWorld({50, 50}));
  prop.Add<Pickable>();
  EXPECT_NEAR(DragBy(-30), 0, 1e-4) << "a finger on a prop is the prop's";
}

}  // namespace
}  // namespace eng::touch_test
