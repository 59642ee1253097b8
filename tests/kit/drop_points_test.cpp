/*
 * Checks the kit components that decide where an object ends up: dropping onto a point, noticing a
 * target nearby, leaving a named area, joining the nearest holder, and spawning from a pool. Each
 * test builds its objects in the fixture's world, sets the component's fields, then lets time pass
 * with RunFor or Step before reading positions, parents and callback counts. Components that begin
 * work on activation are added to an object that is switched off, so their fields are complete
 * when it is switched on. The spawn test has its own fixture, which builds a small level from
 * YAML.
 */
#include "engine/touch/pickable.hpp"
#include "engine/touch/touch_input.hpp"
#include "engine/touch/trigger_watcher.hpp"
#include "kit/object_drag.hpp"
#include "kit/object_drag_near_target.hpp"
#include "kit/object_drag_out_side_collision.hpp"
#include "kit/object_drop_handle.hpp"
#include "kit/set_position_sort_near_target.hpp"
#include "kit/spawn_with_finger.hpp"
#include "kit_fixture.hpp"

namespace kit_test {
namespace {

TEST_F(KitFixture, ADroppedPropSnapsUprightOntoThePointAndRidesWithItWhenParented) {
  // Both passes share one world and nothing is destroyed between them, so each pass makes its own
  // point, handle and prop.
  for (bool parented : {false, true}) {
    eng::Object& point = world.CreateObject("spot");
    point.SetPosition({2, 1, 0.5f});
    auto& handle = world.CreateObject("table").Add<ObjectDropHandle>();
    handle.pointDrop = point;
    handle.hasSetParent = parented;
    eng::Object& prop = Box("bottle", {-2, 0});
    // The tilt of 40 degrees makes the later check for 0 meaningful: only the drop can have turned
    // the prop upright.
    prop.SetLocalRotation(40);
    auto& drag = prop.Add<ObjectDrag>();
    drag.sortLayerSave = 5;
    // The drop happens in the middle of a drag, so StartDrag comes before Drop and EndDrag after
    // it. Drop must set isDontMoveBack before the release reads it, and the second that follows
    // gives a wrongful trip home time to show.
    drag.StartDrag();
    handle.Drop(prop);
    EXPECT_EQ(prop.Position(), (eng::Vec3{2, 1, 0.5f}));
    EXPECT_FLOAT_EQ(prop.LocalRotation(), 0);
    EXPECT_TRUE(drag.isDontMoveBack) << "its release must not send it home";
    drag.EndDrag();
    RunFor(1);
    // Moving the point tells the two cases apart: a child follows from x 2 to x 4, while a prop
    // that was only placed there stays at 2.
    point.SetPosition({4, 1, 0.5f});
    EXPECT_EQ(prop.Position().x, parented ? 4 : 2) << (parented ? "parented" : "not parented");
  }
}

TEST_F(KitFixture, TheNearTargetWatchFiresOncePerActivationWithinItsDistance) {
  eng::Object& target = world.CreateObject("mouth");
  eng::Object& bait = world.CreateObject("bait");
  bait.SetActive(false);
  auto& watch = bait.Add<ObjectDragNearTarget>();
  watch.target = target;
  int fired = 0;
  watch.callbackResult.AddListener([&](const eng::EventArgs&) { ++fired; });
  // The bait is put 0.5 from the target, well within reach, so only the running sequence can keep
  // the callback from firing.
  SetNexting(true);
  bait.SetPosition({0.5f, 0, 0});
  bait.SetActive(true);
  RunFor(0.5);
  EXPECT_EQ(fired, 0) << "not while the monster's sequence runs";
  SetNexting(false);
  // The limit is inclusive: 1.01 stays silent and exactly 1 fires. The target is left at the
  // origin, so the bait's y is the distance.
  bait.SetPosition({0, 1.01f, 0});
  RunFor(0.2);
  EXPECT_EQ(fired, 0) << "1.01 away is not near";
  bait.SetPosition({0, 1, 0});
  RunFor(0.1);
  EXPECT_EQ(fired, 1) << "1.0 away is";
  bait.SetPosition({0, 0, 0});
  RunFor(0.2);
  EXPECT_EQ(fired, 1) << "once per activation";
  // Switching off and on rearms the watch. The bait is still on the target, so it fires again
  // without moving.
  bait.SetActive(false);
  bait.SetActive(true);
  RunFor(0.2);
  EXPECT_EQ(fired, 2) << "a new activation watches again";
}

TEST_F(KitFixture, LeavingTheNamedAreaFiresOnceInALife) {
  eng::Object& box = Box("Box", {0, 0}, nullptr, {2, 2});
  box.Get<eng::Collider>()->isTrigger = true;
  // The second area differs from the first only in the case of its name, which shows that the name
  // comparison is case sensitive. The areas span x -1 to 1 and 5 to 7, so the prop is never in
  // both.
  Box("box", {6, 0}, nullptr, {2, 2}).Get<eng::Collider>()->isTrigger = true;
  eng::Object& prop = Box("key", {6, 0}, nullptr, {0.5f, 0.5f});
  auto& exit = prop.Add<ObjectDragOutSideCollision>();
  exit.nameColliderExit = "Box";
  int fired = 0;
  exit.callbackExit.AddListener([&](const eng::EventArgs&) { ++fired; });
  // Steps between the moves let the physics register that the prop is inside an area before it is
  // taken out again.
  Step(2);
  prop.SetPosition({10, 0, 0});
  Step(2);
  EXPECT_EQ(fired, 0) << "leaving the area of 'box' is not leaving 'Box'";
  prop.SetPosition({0, 0, 0});
  Step(2);
  prop.Get<eng::Collider>()->SetEnabled(false);  // held by the finger
  prop.SetPosition({10, 0, 0});
  Step(2);
  EXPECT_EQ(fired, 1) << "left 'Box' while held";
  EXPECT_TRUE(exit.isDone);
  prop.SetPosition({0, 0, 0});
  Step(2);
  prop.SetPosition({10, 0, 0});
  Step(2);
  EXPECT_EQ(fired, 1) << "never again";
}

TEST_F(KitFixture, TheNearestHolderTakesTheObjectEarlierHoldersWinTiesAndSwitchedOffOnesMayBeSkipped) {
  struct Case {
    const char* name;
    std::vector<float> holderX;
    std::vector<bool> colliderOn;
    // When true, holders whose collider is off are passed over; when false, the collider's state
    // is ignored.
    bool requireCollider;
    int chosen;
  };
  // Holders share y 2 and the figure stays at x 0, so the smallest absolute x is nearest. In "none
  // on" every holder is passed over and the index falls to 0, even though the holder at x 1 is
  // nearer than the one at x 3.
  const Case cases[] = {
      {"nearest", {-3, 1, 4}, {true, true, true}, false, 1},
      {"tie keeps the first", {-2, 2}, {true, true}, false, 0},
      {"nearest is off", {1, 5}, {false, true}, true, 1},
      {"off does not matter", {1, 5}, {false, true}, false, 0},
      {"none on", {3, 1}, {false, false}, true, 0},
  };
  for (const Case& c : cases) {
    eng::Object& target = world.CreateObject("figure");
    eng::Object& shadow = world.CreateObject("shadow");
    shadow.SetActive(false);
    auto& sort = shadow.Add<SetPositionSortNearTarget>();
    sort.targetObject = target;
    sort.timeDelayCheckNext = 0.2f;
    sort.sortWithObjectRequieCollider = c.requireCollider;
    std::vector<eng::Object*> holders;
    for (size_t i = 0; i < c.holderX.size(); ++i) {
      eng::Object& h = Box("lane", {c.holderX[i], 2});
      h.Get<eng::Collider>()->SetEnabled(c.colliderOn[i]);
      sort.objectsSort.emplace_back(h);
      holders.push_back(&h);
    }
    shadow.SetActive(true);
    RunFor(0.05);
    EXPECT_EQ(shadow.Parent(), nullptr) << c.name << ": the first check comes after 0.1 s";
    // Now 0.15 s after activation: past the first check at 0.1 s, but before the next one 0.2 s
    // later.
    RunFor(0.1);
    EXPECT_EQ(sort.indexMin, c.chosen) << c.name;
    EXPECT_EQ(shadow.Parent(), holders[size_t(c.chosen)]) << c.name;
    EXPECT_EQ(shadow.LocalPosition(), (eng::Vec3{})) << c.name;
    // The shadow is a child of the chosen holder by now, so it is destroyed before the holders
    // are.
    world.Destroy(shadow);
    world.Destroy(target);
    for (auto* h : holders) world.Destroy(*h);
  }
}

TEST_F(KitFixture, TheNearestHolderIsCheckedAgainEveryPeriodWhileActive) {
  eng::Object& target = world.CreateObject("figure");
  eng::Object& left = world.CreateObject("left");
  left.SetPosition({-3, 0, 0});
  eng::Object& right = world.CreateObject("right");
  right.SetPosition({3, 0, 0});
  eng::Object& shadow = world.CreateObject("shadow");
  shadow.SetActive(false);
  auto& sort = shadow.Add<SetPositionSortNearTarget>();
  sort.targetObject = target;
  sort.objectsSort = {left, right};
  sort.timeDelayCheckNext = 0.5f;
  shadow.SetActive(true);
  // Moved after activation but before the first check, which therefore sees the left holder 1 away
  // and the right one 5 away.
  target.SetPosition({-2, 0, 0});
  RunFor(0.2);
  EXPECT_EQ(shadow.Parent(), &left);
  target.SetPosition({2, 0, 0});
  // This reaches 0.75 s, past the second check at about 0.6 s.
  RunFor(0.55);
  EXPECT_EQ(shadow.Parent(), &right);
  shadow.SetActive(false);
  target.SetPosition({-2, 0, 0});
  RunFor(1);
  EXPECT_EQ(shadow.Parent(), &right) << "no checks while inactive";
}

// The spawner hands out copies of its template item, reusing those switched off and never those destroyed.
struct SpawnFixture : KitFixture {
  // The template apple is inactive, yet copies come out switched on. The level must be declared
  // before the spawner, whose initialiser searches it.
  eng::Object& level = Build(R"(
name: Level
children:
  - name: apple
    active: false
    components:
      - CircleCollider: {radius: 0.5}
      - Pickable: {}
  - name: box
    components:
      - BoxCollider: {size: [2, 2]}
      - PooledSpawnWithFinger: {prefab: ~/apple, dragAfterSpawn: false}
)");
  SpawnWithFinger& spawner = *world.FindObject("Level/box")->Get<SpawnWithFinger>();
  // The finger must be down and processed by a Step before Spawn, since the item is placed where
  // pointer 1 is. The item stays active after the finger lifts, so the next call cannot reuse it
  // unless a test switches it off.
  eng::Object* SpawnUnderAFinger() {
    touch.PointerDown(1, Px({3, 3}));
    Step();
    eng::Object* item = spawner.Spawn(1);
    touch.PointerUp(1, Px({3, 3}));
    Step();
    return item;
  }
};

TEST_F(SpawnFixture, ASwitchedOffItemIsHandedOutAgainADestroyedOneNever) {
  eng::Object* a = SpawnUnderAFinger();
  eng::Object* b = SpawnUnderAFinger();
  eng::Object* c = SpawnUnderAFinger();
  ASSERT_TRUE(a && b && c);
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_EQ(spawner.listPoolingObjectSpawn.size(), 3u);
  EXPECT_TRUE(a->ActiveSelf());
  EXPECT_EQ(a->Parent(), &spawner.GetObject());
  EXPECT_NEAR(a->Position().x, 3, 0.1) << "placed at the finger";

  a->SetActive(false);
  EXPECT_EQ(SpawnUnderAFinger(), a) << "reused instead of another copy";
  EXPECT_EQ(spawner.listPoolingObjectSpawn.size(), 3u);

  b->SetActive(false);
  // Switched off first, b would be the obvious one to reuse. Once it is destroyed the pool drops
  // it, so a, c and the new d make three again.
  world.Destroy(*b);
  Step();
  eng::Object* d = SpawnUnderAFinger();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->ActiveSelf());
  EXPECT_EQ(spawner.listPoolingObjectSpawn.size(), 3u) << "the destroyed copy left the pool";
  for (auto& item : spawner.listPoolingObjectSpawn) EXPECT_TRUE(item);
}

}  // namespace
}  // namespace kit_test
