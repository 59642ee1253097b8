#include <gtest/gtest.h>

#include "engine/touch/drop_target.hpp"
#include "engine/touch/pickable.hpp"
#include "engine/touch/selectable.hpp"
#include "engine/touch/spawn_with_finger.hpp"
#include "engine/touch/touch_error.hpp"
#include "touch_fixture.hpp"

namespace eng::touch_test {
namespace {

struct Spawning : TouchFixture {
  Object& spawner = world.CreateObject("appleSpawner");
  SpawnWithFinger& spawn = spawner.Add<SpawnWithFinger>();
  std::vector<Object*> pool;  // the game's side: reuse an inactive apple, else make one
  bool withSelectable = false;

  Spawning() {
    spawner.SetPosition({0, 0, 3});
    spawn.provideItem = [this](SpawnWithFinger&) -> Object* {
      for (Object* o : pool)
        if (!o->ActiveSelf()) return o;
      Object& apple = Box("apple" + std::to_string(pool.size()), {0, 0}, {1, 1});
      apple.SetActive(false);
      Pickable& p = apple.Add<Pickable>();
      Record(p.onPicked, "picked");
      Record(p.onDragBegin, "begin");
      Record(p.onDroppedOn, "droppedOn");
      if (withSelectable) {
        auto& sel = apple.Add<FingerSelectable>();
        Record(sel.onSelected, "selected");
        Record(sel.onDeselected, "deselected");
      }
      pool.push_back(&apple);
      return &apple;
    };
  }
};

TEST_F(Spawning, SelectingABoxSpawnsAnAppleThatIsDraggedAtOnce) {
  // The level's wiring: selecting the box by a finger spawns under that finger.
  Object& box = Box("appleBox", {-3, 0});
  auto& sel = box.Add<FingerSelectable>();
  world.CreateObject("level").Add<FingerSelector>();
  sel.onSelected.AddListener([this](const EventArgs& a) { spawn.Spawn(a.finger); });
  Record(sel.onDeselected, "boxReleased");
  Object& man = Box("man", {3, 0}, {2, 2});
  man.Add<DropTarget>();

  touch.PointerDown(0, Px({-3.2f, 0.4f}));
  Step();
  ASSERT_EQ(pool.size(), 1u);
  Object& apple = *pool[0];
  EXPECT_TRUE(apple.ActiveSelf());
  EXPECT_EQ(apple.Parent(), &spawner);
  EXPECT_NEAR(apple.Position().x, -3.2f, 1e-4);
  EXPECT_NEAR(apple.Position().y, 0.4f, 1e-4);
  EXPECT_EQ(apple.Position().z, 3) << "at the spawner's depth";
  EXPECT_EQ(TakeLog(), (Log{"picked:apple0:0", "begin:apple0:0"}));

  touch.PointerMove(0, Px({1, 1}));  // even a small first move carries the apple: the drag has begun
  Step();
  EXPECT_NEAR(apple.Position().x, 1, 1e-4);
  touch.PointerMove(0, Px({3, 0}));
  touch.PointerUp(0, Px({3, 0}));
  Step();
  EXPECT_EQ(TakeLog(), (Log{"boxReleased:appleBox:0", "droppedOn:man:0"}));

  // A second spawn while the first apple is still out makes another; once it is put away, it is reused.
  touch.PointerDown(0, Px({-3, 0}));
  touch.PointerUp(0, Px({-3, 0}));
  Step();
  EXPECT_EQ(pool.size(), 2u);
  apple.SetActive(false);
  touch.PointerDown(0, Px({-3, 0}));
  Step();
  EXPECT_EQ(pool.size(), 2u);
  EXPECT_TRUE(apple.ActiveSelf());
}

TEST_F(Spawning, TouchingTheSpawnersOwnAreaSpawnsAndOffsetsApply) {
  spawner.Add<BoxCollider>().size = {2, 2};
  spawn.pixelOffset = {10, 0};  // one unit right
  spawn.worldOffset = {0, 1};
  touch.PointerDown(0, Px({0, 0}));
  Step();
  ASSERT_EQ(pool.size(), 1u);
  EXPECT_NEAR(pool[0]->Position().x, 1, 1e-4);
  EXPECT_NEAR(pool[0]->Position().y, 1, 1e-4);
  // The apple keeps that offset from the finger while dragged.
  touch.PointerMove(0, Px({-2, -2}));
  Step();
  EXPECT_NEAR(pool[0]->Position().x, -1, 1e-4);
  EXPECT_NEAR(pool[0]->Position().y, -1, 1e-4);
}

TEST_F(Spawning, ASpawnedItemCanBeSelectedUntilItsFingerLifts) {
  withSelectable = true;
  spawner.Add<BoxCollider>();
  spawn.selectOnSpawn = true;
  touch.PointerDown(0, Px({0, 0}));
  touch.PointerUp(0, Px({4, 4}));
  Step();
  // By itself the item selects with the finger, and the selection ends with it.
  EXPECT_EQ(TakeLog(),
            (Log{"picked:apple0:0", "begin:apple0:0", "selected:apple0:0", "deselected:apple0:0"}));

  pool[0]->SetActive(false);
  spawn.selector = &world.CreateObject("level").Add<Selector>();
  touch.PointerDown(0, Px({0, 0}));
  touch.PointerUp(0, Px({4, 4}));
  Step();
  // A plain selector's selection stays after the finger, and hands over no finger.
  EXPECT_EQ(TakeLog(), (Log{"picked:apple0:0", "begin:apple0:0", "selected:apple0"}));
  EXPECT_TRUE(pool[0]->Get<FingerSelectable>()->IsSelected());
}

TEST_F(Spawning, SpawningIsRefusedLoudlyOrQuietlyAsItShouldBe) {
  EXPECT_EQ(spawn.Spawn(7), nullptr) << "no such finger down: nothing";
  EXPECT_TRUE(pool.empty());
  spawner.Add<BoxCollider>();
  spawn.provideItem = [this](SpawnWithFinger&) { return &world.CreateObject("pebble"); };
  touch.PointerDown(0, Px({0, 0}));
  EXPECT_THROW(Step(), TouchError) << "an item to drag without a Pickable";
  spawn.provideItem = nullptr;
  touch.PointerDown(0, Px({0, 0}));
  EXPECT_THROW(Step(), TouchError) << "no provider";
}

}  // namespace
}  // namespace eng::touch_test
