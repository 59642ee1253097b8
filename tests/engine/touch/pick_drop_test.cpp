/*
 * Checks the life of a drag: which object takes the finger, which target receives the drop, and in
 * what order the events fire. A world with one prop and one drop target records its events in a
 * shared log, which the tests empty with TakeLog() after each stage. Pointer input is followed by
 * a Step() before results are read. Further tests cut a drag short by cancelling, switching off or
 * destroying objects, and compare the tool queries with what a finger really meets.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/touch/drop_target.hpp"
#include "engine/touch/pickable.hpp"
#include "touch_fixture.hpp"

namespace eng::touch_test {
namespace {

// Kept apart from the gtest fixture so that a test can also create worlds of its own as local
// variables. The members depend on their order: pick needs prop, and manDrop needs man.
struct PickDropWorld : TouchWorld {
  Object& prop = Box("bottle", {-3, 0});
  Pickable& pick = prop.Add<Pickable>();
  Object& man = Box("man", {3, 0}, {3, 3});
  DropTarget& manDrop = man.Add<DropTarget>();

  // Log entries read label:object:finger. The object is the one handed over by the event, so
  // "droppedOn" names the target while "manGot" names the prop.
  PickDropWorld() {
    Record(pick.onPicked, "picked");
    Record(pick.onDragBegin, "begin");
    Record(pick.onDragEnd, "end");
    Record(pick.onReleased, "released");
    Record(pick.onDroppedOn, "droppedOn");
    Record(manDrop.onDropped, "manGot");
  }
};

struct PickDrop : ::testing::Test, PickDropWorld {};

TEST_F(PickDrop, DragOntoATargetFiresTheDropBeforeTheDragEnds) {
  prop.SetPosition({-3, 0, 2});
  Record(pick.onDragging, "dragging");
  // Picked off-centre: the prop keeps that offset instead of jumping to the finger.
  Drag({-2.5f, 0.5f}, {3.5f, 0.5f});
  EXPECT_EQ(TakeLog(), (Log{"picked:bottle:0", "begin:bottle:0", "dragging:bottle:0", "dragging:bottle:0",
                            "manGot:bottle:0", "droppedOn:man:0", "end:bottle:0", "released:bottle:0"}));
  // The finger took the prop 0.5 right of and 0.5 above its centre, so a lift at (3.5, 0.5) leaves
  // the centre at (3, 0).
  EXPECT_NEAR(prop.Position().x, 3, 1e-4);
  EXPECT_NEAR(prop.Position().y, 0, 1e-4);
  EXPECT_EQ(prop.Position().z, 2) << "a dragged prop keeps its own depth";
  EXPECT_EQ(touch.FingerCount(), 0u);
}

TEST_F(PickDrop, TheFingerDecidesTheTargetAndTheTopmostTargetWins) {
  // A second target over the right half of the man, nearer the camera.
  Object& hat = Box("hat", {4, 0}, {2, 3});
  hat.SetPosition({4, 0, -1});
  Record(hat.Add<DropTarget>().onDropped, "hatGot");
  // A target riding on the prop itself is never its own drop.
  Object& tag = Box("tag", {-3, 0}, {1, 1}, &prop);
  tag.SetPosition({-3, 0, -2});
  Record(tag.Add<DropTarget>().onDropped, "tagGot");

  Drag({-3, 0}, {2, 0});  // the prop's outline now reaches over both targets; the finger is over the man only
  // Entries 0 and 1 are "picked" and "begin", so entry 2 is the first one the drop produces.
  EXPECT_EQ(TakeLog()[2], "manGot:bottle:0");
  // Starts where the last drop left the prop. At x 4.5 the finger is on the man's rim (1.5 to 4.5)
  // and on the hat (3 to 5), and the hat is nearer the camera.
  Drag({2, 0}, {4.5f, 0});
  EXPECT_EQ(TakeLog()[2], "hatGot:bottle:0");
}

TEST_F(PickDrop, ReleasedOverNothingOrNotDraggedAtAllThereIsNoDrop) {
  Drag({-3, 0}, {0, 4});
  EXPECT_EQ(TakeLog(), (Log{"picked:bottle:0", "begin:bottle:0", "end:bottle:0", "released:bottle:0"}));

  // A finger that stays within the move tolerance is a tap on the prop: no drag, and the prop does not move.
  const Vec3 before = prop.Position();
  touch.PointerDown(0, Px(before.xy()));
  // Moves by exactly the tolerance, so this pins the limit itself as still being a tap.
  touch.PointerMove(0, Px(before.xy()) + Vec2{touch.MoveTolerance(), 0});
  touch.PointerUp(0, Px(before.xy()) + Vec2{touch.MoveTolerance(), 0});
  Step();
  EXPECT_EQ(TakeLog(), (Log{"picked:bottle:0", "released:bottle:0"}));
  EXPECT_EQ(prop.Position(), before);
}

TEST_F(PickDrop, WhatIsSwitchedOffOrCoveredCannotBeReached) {
  Object& root = world.CreateObject("touchInput");
  touch.SetTouchRoot(&root);
  // Each case blocks one condition for picking and then restores it, so that the next case tests
  // its own condition alone.
  struct Case {
    const char* what;
    std::function<void()> block, unblock;
  } cases[] = {
      {"prop collider off", [&] { prop.Get<BoxCollider>()->SetEnabled(false); },
       [&] { prop.Get<BoxCollider>()->SetEnabled(true); }},
      {"pickable off", [&] { pick.SetEnabled(false); }, [&] { pick.SetEnabled(true); }},
      {"prop inactive", [&] { prop.SetActive(false); }, [&] { prop.SetActive(true); }},
      {"touch root off", [&] { root.SetActive(false); }, [&] { root.SetActive(true); }},
      {"UI over the prop", [&] { touch.SetUiBlocker([&](Vec2 px) { return px.x < 50; }); },
       [&] { touch.SetUiBlocker(nullptr); }},
  };
  for (const auto& c : cases) {
    c.block();
    EXPECT_EQ(touch.DownTargetAt(Px({-3, 0})), nullptr) << c.what;
    // For the UI case only the start matters: the press at pixel x 20 is covered, while the end at
    // 80 is not.
    Drag({-3, 0}, {3, 0});
    EXPECT_EQ(TakeLog(), Log{}) << c.what;
    c.unblock();
    // Finding the prop at its old place again also shows that the blocked drag did not move it.
    EXPECT_EQ(touch.DownTargetAt(Px({-3, 0})), &prop) << c.what;
  }
}

TEST_F(PickDrop, ASwitchedOffTargetTakesNoDrop) {
  man.Get<BoxCollider>()->SetEnabled(false);
  Drag({-3, 0}, {3, 0});
  man.Get<BoxCollider>()->SetEnabled(true);
  manDrop.SetEnabled(false);
  // The first drag left the prop on the man, so this one starts there. It ends at (4.4, -1.2),
  // still within his box, so only the disabled DropTarget can explain the missing drop.
  Drag({3, 0}, {4.4f, -1.2f});
  EXPECT_EQ(TakeLog(), (Log{"picked:bottle:0", "begin:bottle:0", "end:bottle:0", "released:bottle:0",
                            "picked:bottle:0", "begin:bottle:0", "end:bottle:0", "released:bottle:0"}));
}

TEST_F(PickDrop, LostFocusOrRootSwitchedOffCancelsTheDragCleanly) {
  Object& root = world.CreateObject("touchInput");
  touch.SetTouchRoot(&root);
  for (int way = 0; way < 2; ++way) {
    // A cancelled drag leaves the prop where it was carried, here over the man, so each round has
    // to put it back.
    prop.SetPosition({-3, 0, 0});
    touch.PointerDown(0, Px({-3, 0}));
    touch.PointerMove(0, Px({3, 0}));
    Step();
    if (way == 0)
      touch.CancelAll();
    else
      root.SetActive(false);
    // Switching the root off sends no pointer event; the drag ends when the next step runs.
    Step();
    EXPECT_EQ(TakeLog(), (Log{"picked:bottle:0", "begin:bottle:0", "end:bottle:0", "released:bottle:0"}))
        << "over the target, yet no drop (way " << way << ")";
    EXPECT_EQ(touch.FingerCount(), 0u);
    EXPECT_FALSE(pick.Held());
    // The lift that comes later belongs to a finger already gone.
    touch.PointerUp(0, Px({3, 0}));
    root.SetActive(true);
    Step();
    EXPECT_EQ(TakeLog(), Log{});
  }
  Drag({3, 0}, {0, 3});
  EXPECT_EQ(TakeLog(), (Log{"picked:bottle:0", "begin:bottle:0", "end:bottle:0", "released:bottle:0"}))
      << "the next drag works as usual";
}

TEST_F(PickDrop, DragOnlyWhilePickableLetsGoWhenThePickableIsSwitchedOff) {
  touch.PointerDown(0, Px({-3, 0}));
  touch.PointerMove(0, Px({0, 0}));
  Step();
  // The game switches the held prop's collider off; that alone does not end the drag.
  prop.Get<BoxCollider>()->SetEnabled(false);
  touch.PointerMove(0, Px({1, 0}));
  Step();
  EXPECT_NEAR(prop.Position().x, 1, 1e-4);
  pick.SetEnabled(false);
  Step();
  EXPECT_EQ(TakeLog(), (Log{"picked:bottle:0", "begin:bottle:0", "end:bottle:0", "released:bottle:0"}));
  touch.PointerMove(0, Px({3, 0}));
  touch.PointerUp(0, Px({3, 0}));
  Step();
  EXPECT_NEAR(prop.Position().x, 1, 1e-4) << "let go: it no longer follows";
  EXPECT_EQ(TakeLog(), Log{});

  // Without the switch the prop is carried on to the drop.
  pick.SetEnabled(true);
  pick.dragOnlyWhilePickable = false;
  prop.Get<BoxCollider>()->SetEnabled(true);
  touch.PointerDown(0, Px({1, 0}));
  touch.PointerMove(0, Px({2, 0}));
  Step();
  // The same switch-off as before, but with the flag cleared the finger keeps the prop, and the
  // drop and all closing events still come.
  pick.SetEnabled(false);
  touch.PointerMove(0, Px({3, 0}));
  touch.PointerUp(0, Px({3, 0}));
  Step();
  EXPECT_EQ(TakeLog(), (Log{"picked:bottle:0", "begin:bottle:0", "manGot:bottle:0", "droppedOn:man:0",
                            "end:bottle:0", "released:bottle:0"}));
}

TEST_F(PickDrop, DestroyedDuringItsOwnEventsNothingMoreFires) {
  struct Case {
    const char* what;
    // Takes the world as a parameter because each case needs the event of its own fresh world,
    // which does not exist yet when the table is built.
    Event& (*trigger)(PickDropWorld&);
    Log expected;
  } cases[] = {
      {"prop gone when picked",
       [](PickDropWorld& w) -> Event& { return w.pick.onPicked; },
       {"picked:bottle:0"}},
      {"prop gone at drag begin",
       [](PickDropWorld& w) -> Event& { return w.pick.onDragBegin; },
       {"picked:bottle:0", "begin:bottle:0"}},
      {"prop gone when the target takes it",
       [](PickDropWorld& w) -> Event& { return w.manDrop.onDropped; },
       {"picked:bottle:0", "begin:bottle:0", "manGot:bottle:0"}},
  };
  for (const auto& c : cases) {
    PickDropWorld fresh;  // each case destroys its prop
    // Added after the recording listeners from the constructor, so the log still holds the event
    // during which the prop is destroyed, and nothing after it.
    c.trigger(fresh).AddListener([&](const EventArgs&) { fresh.world.Destroy(fresh.prop); });
    fresh.Drag({-3, 0}, {3, 0});
    EXPECT_EQ(fresh.TakeLog(), c.expected) << c.what;
    EXPECT_EQ(fresh.touch.FingerCount(), 0u) << c.what;
  }
  // The target destroying itself: the prop is told of nothing, but still ends its drag.
  manDrop.onDropped.AddListener([&](const EventArgs&) { world.Destroy(man); });
  Drag({-3, 0}, {3, 0});
  EXPECT_EQ(TakeLog(), (Log{"picked:bottle:0", "begin:bottle:0", "manGot:bottle:0", "end:bottle:0",
                            "released:bottle:0"}));
}

TEST_F(PickDrop, TheTopmostTakerGetsTheFingerAndOthersLetItThrough) {
  // A drop area lying over the prop takes no finger, so the prop below is still picked; of two props the one
  // nearer the camera is.
  Object& area = Box("area", {-3, 0}, {4, 4});
  area.SetPosition({-3, 0, -5});
  area.Add<DropTarget>();
  Object& cap = Box("cap", {-3, 0});
  cap.SetPosition({-3, 0, -1});
  Record(cap.Add<Pickable>().onPicked, "picked");
  EXPECT_EQ(touch.DownTargetAt(Px({-3, 0})), &cap);
  // Hits are listed from the nearest to the farthest: the area at z -5, the cap at -1, the prop at
  // 0. The area is included although it takes no finger.
  const auto hits = touch.HitsAt(Px({-3, 0}));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(&hits[0]->GetObject(), &area);
  EXPECT_EQ(&hits[2]->GetObject(), &prop);
  cap.SetPosition({-3, 0, 1});
  EXPECT_EQ(touch.DownTargetAt(Px({-3, 0})), &prop);
  // Equal depth: the one later in the hierarchy is drawn on top.
  cap.SetPosition({-3, 0, 0});
  EXPECT_EQ(touch.DownTargetAt(Px({-3, 0})), &cap);
}

TEST_F(PickDrop, SingleTouchIgnoresASecondFingerUnlessSwitched) {
  Object& cap = Box("cap", {0, 3});
  Record(cap.Add<Pickable>().onPicked, "picked");
  touch.PointerDown(0, Px({-3, 0}));
  touch.PointerDown(1, Px({0, 3}));
  touch.PointerMove(1, Px({3, 3}));
  Step();
  EXPECT_EQ(TakeLog(), (Log{"picked:bottle:0"}));
  EXPECT_EQ(cap.Position().x, 0);
  touch.PointerUp(1, Px({3, 3}));
  touch.PointerUp(0, Px({-3, 0}));
  Step();
  // Throws away the entries of the lift so that the second half starts with an empty log.
  TakeLog();

  touch.SetTouchMode(TouchMode::MultiTouch);
  touch.PointerDown(0, Px({-3, 0}));
  touch.PointerDown(1, Px({0, 3}));
  touch.PointerMove(0, Px({-3, -3}));
  touch.PointerMove(1, Px({3, 3}));
  Step();
  // Events follow the order of the input: both presses, then the moves. The cap's drag start is
  // not in the log because only its onPicked is recorded.
  EXPECT_EQ(TakeLog(), (Log{"picked:bottle:0", "picked:cap:1", "begin:bottle:0"}));
  EXPECT_NEAR(prop.Position().y, -3, 1e-4);
  EXPECT_NEAR(cap.Position().x, 3, 1e-4);
}

TEST_F(PickDrop, ToolQueriesFindWhereToTouch) {
  prop.SetLocalRotation(45);
  const auto at = touch.ScreenPointOf(prop);
  ASSERT_TRUE(at.has_value());
  // Turning the prop about its centre leaves the centre at (-3, 0), which is pixel (20, 50).
  EXPECT_NEAR(at->x, 20, 1e-3);
  EXPECT_NEAR(at->y, 50, 1e-3);
  EXPECT_EQ(touch.DownTargetAt(*at), &prop);
  EXPECT_EQ(touch.DownTargetAt(Px({3, 0})), nullptr) << "a drop target takes no finger";
  EXPECT_EQ(touch.DropTargetAt(Px({3, 0})), &manDrop);
  // An object without a collider has no point to touch.
  EXPECT_FALSE(touch.ScreenPointOf(world.CreateObject("bare")).has_value());
}

}  // namespace
}  // namespace eng::touch_test
