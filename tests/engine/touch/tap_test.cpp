#include <gtest/gtest.h>

#include "engine/touch/tap_target.hpp"
#include "touch_fixture.hpp"

namespace eng::touch_test {
namespace {

TEST_F(TouchFixture, ATapIsADownAndUpOnTheSameColliderWithinTheTolerance) {
  Object& pot = Box("pot", {0, 0}, {4, 4});
  Record(pot.Add<TapTarget>().onTap, "tap");
  const float tol = touch.MoveTolerance();
  const Vec2 at = Px({0, 0});
  struct Case {
    const char* what;
    std::vector<Vec2> path;  // moves after the down, in pixels from it; the last is where it lifts
    bool taps;
  } cases[] = {
      {"still", {{0, 0}}, true},
      {"within the tolerance", {{tol, 0}}, true},
      {"just beyond", {{tol + 1, 0}}, false},
      {"wandered off and came back", {{0, tol * 2}, {0, 0}}, false},
  };
  for (const auto& c : cases) {
    touch.PointerDown(0, at);
    Step();
    for (Vec2 d : c.path) touch.PointerMove(0, at + d);
    touch.PointerUp(0, at + c.path.back());
    Step();
    EXPECT_EQ(TakeLog(), c.taps ? Log{"tap:pot:0"} : Log{}) << c.what;
  }

  // Down, then the pot moves away from under the finger before it lifts: no tap. Nor after a cancel.
  touch.PointerDown(0, at);
  Step();
  pot.SetPosition({20, 0, 0});
  touch.PointerUp(0, at);
  Step();
  pot.SetPosition({0, 0, 0});
  touch.PointerDown(0, at);
  touch.Cancel(0);
  Step();
  EXPECT_EQ(TakeLog(), Log{});
}

TEST_F(TouchFixture, EveryFingerThatEndsIsReportedOverTheWorldOrTheUi) {
  std::vector<std::string> ends;
  const int key = touch.AddFingerEndListener([&](const Finger& f, FingerEnd how) {
    ends.push_back(std::to_string(int(f.px.x)) + (how == FingerEnd::Lifted ? " lifted" : " cancelled"));
  });
  touch.SetUiBlocker([](Vec2 px) { return px.y > 90; });
  touch.PointerDown(0, {10, 95});  // on the UI
  touch.PointerUp(0, {20, 95});
  touch.PointerDown(0, {30, 30});
  touch.CancelAll();
  touch.PointerUp(5, {40, 40});  // never went down
  Step();
  touch.RemoveFingerEndListener(key);
  touch.PointerDown(0, {30, 30});
  touch.PointerUp(0, {30, 30});
  Step();
  EXPECT_EQ(ends, (std::vector<std::string>{"20 lifted", "30 cancelled"}));
}

}  // namespace
}  // namespace eng::touch_test
