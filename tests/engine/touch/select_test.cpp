/*
 * Checks how selectors turn touches into selections, with two kinds of behaviour: a FingerSelector
 * holds a selection while the finger is down, and a plain Selector keeps one until another tap
 * changes it. The fixture supplies a selectable box under a level object but no selector, so each
 * test adds the kind it needs. Results are read from the event log after a Step().
 */
#include <gtest/gtest.h>

#include "engine/touch/pickable.hpp"
#include "engine/touch/selectable.hpp"
#include "touch_fixture.hpp"

namespace eng::touch_test {
namespace {

struct Selection : TouchFixture {
  Object& level = world.CreateObject("level");
  Object& box = Box("appleBox", {-3, 0}, {2, 2}, &level);
  FingerSelectable& boxSel = box.Add<FingerSelectable>();

  Selection() {
    Record(boxSel.onSelected, "selected");
    Record(boxSel.onDeselected, "deselected");
  }
  void Tap(Vec2 w) {
    touch.PointerDown(0, Px(w));
    touch.PointerUp(0, Px(w));
    Step();
  }
};

TEST_F(Selection, AFingerSelectionLastsAsLongAsTheFinger) {
  FingerSelector& selector = level.Add<FingerSelector>();
  selector.scope = &level;
  touch.PointerDown(0, Px({-3, 0}));
  Step();
  EXPECT_TRUE(boxSel.IsSelected());
  EXPECT_EQ(boxSel.SelectingFinger(), 0);
  touch.PointerMove(0, Px({3, 3}));  // moving off the box does not end it
  Step();
  EXPECT_EQ(TakeLog(), (Log{"selected:appleBox:0"}));
  touch.PointerUp(0, Px({3, 3}));
  Step();
  EXPECT_EQ(TakeLog(), (Log{"deselected:appleBox:0"}));
  // Cancelled, it ends as well.
  touch.PointerDown(0, Px({-3, 0}));
  // The press has not been stepped yet when the cancel arrives, and still both events fire, so
  // listeners see a matching pair.
  touch.CancelAll();
  Step();
  EXPECT_EQ(TakeLog(), (Log{"selected:appleBox:0", "deselected:appleBox:0"}));
}

TEST_F(Selection, ASelectableNoSelectorReachesLetsTheFingerThrough) {
  Object& other = world.CreateObject("otherLevel");
  FingerSelector& selector = other.Add<FingerSelector>();
  selector.scope = &other;
  // A prop lying under the box, farther from the camera.
  Object& prop = Box("prop", {-3, 0});
  prop.SetPosition({-3, 0, 1});
  Record(prop.Add<Pickable>().onPicked, "picked");
  // The box is nearer the camera, but the selector's scope does not contain it, so the finger
  // passes on to the prop.
  Tap({-3, 0});
  EXPECT_EQ(TakeLog(), (Log{"picked:prop:0"}));

  selector.scope = &level;
  Tap({-3, 0});
  EXPECT_EQ(TakeLog(), (Log{"selected:appleBox:0", "deselected:appleBox:0"}));
  selector.SetEnabled(false);  // a level's selector switched off with the level
  Tap({-3, 0});
  EXPECT_EQ(TakeLog(), (Log{"picked:prop:0"}));
}

TEST_F(Selection, APlainSelectorKeepsOneSelectionWithoutFinger) {
  level.Add<Selector>();
  Object& lamp = Box("lamp", {3, 0}, {2, 2}, &level);
  auto& lampSel = lamp.Add<Selectable>();
  Record(lampSel.onSelected, "selected");
  Record(lampSel.onDeselected, "deselected");
  Tap({-3, 0});
  Tap({3, 0});
  EXPECT_TRUE(lampSel.IsSelected());
  Tap({3, 0});  // again: nothing new
  Tap({0, 4});  // on nothing: cleared
  // Selecting the lamp first clears the box. The entries carry no finger number, even for the box,
  // which is a FingerSelectable.
  EXPECT_EQ(TakeLog(), (Log{"selected:appleBox", "deselected:appleBox", "selected:lamp", "deselected:lamp"}));
}

}  // namespace
}  // namespace eng::touch_test
