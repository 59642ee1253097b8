/*
 * Checks when a trigger watcher reports that another collider has begun or stopped overlapping its
 * own object's collider. The fixture lays a 2 x 2 prop over a 4 x 4 trigger area and logs both
 * events. Each test changes a position, a flag or an active state, steps the world so that the
 * contacts are worked out again, then takes the log, which also empties it for the next check.
 */
#include <gtest/gtest.h>

#include "engine/touch/pickable.hpp"
#include "engine/touch/trigger_watcher.hpp"
#include "touch_fixture.hpp"

namespace eng::touch_test {
namespace {

struct Triggers : TouchFixture {
  Object& area = Box("Box", {0, 0}, {4, 4});
  Object& prop = Box("prop", {0, 0});
  TriggerWatcher& watch = prop.Add<TriggerWatcher>();

  Triggers() {
    area.Get<BoxCollider>()->isTrigger = true;
    Record(watch.onEnter, "enter");
    Record(watch.onExit, "exit");
  }
};

TEST_F(Triggers, EnterAndLeaveAsThePropIsDragged) {
  prop.Add<Pickable>();
  Step();
  EXPECT_EQ(TakeLog(), (Log{"enter:Box"}));
  Drag({0, 0}, {4, 0});  // the prop's edge at 3.5 is past the area's at 2
  EXPECT_EQ(TakeLog(), (Log{"exit:Box"}));
  // At 2 the prop spans 1 to 3 and the area ends at 2, so they share one unit.
  Drag({4, 0}, {2, 0});  // edges overlap again
  EXPECT_EQ(TakeLog(), (Log{"enter:Box"}));

  // Two solid colliders do not meet; the trigger flag of either side is enough.
  area.Get<BoxCollider>()->isTrigger = false;
  Step();
  EXPECT_EQ(TakeLog(), (Log{"exit:Box"}));
  prop.Get<BoxCollider>()->isTrigger = true;
  Step();
  EXPECT_EQ(TakeLog(), (Log{"enter:Box"}));
}

TEST_F(Triggers, AHeldPropWhoseColliderIsOffCanStillBeWatched) {
  Step();
  TakeLog();
  watch.watchWhileColliderDisabled = true;
  prop.Get<BoxCollider>()->SetEnabled(false);
  Step();
  EXPECT_EQ(TakeLog(), Log{});
  // At 5 the prop spans 4 to 6, clear of the area, so the contact ends by distance and not by the
  // disabled collider.
  prop.SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(TakeLog(), (Log{"exit:Box"}));

  watch.watchWhileColliderDisabled = false;
  prop.SetPosition({0, 0, 0});
  prop.Get<BoxCollider>()->SetEnabled(true);
  Step();
  prop.Get<BoxCollider>()->SetEnabled(false);
  Step();
  EXPECT_EQ(TakeLog(), (Log{"enter:Box", "exit:Box"}));
}

TEST_F(Triggers, PartnersThatGoAwayEndTheirContact) {
  Step();
  area.SetActive(false);
  Step();
  area.SetActive(true);
  Step();
  EXPECT_EQ(TakeLog(), (Log{"enter:Box", "exit:Box", "enter:Box"}));
  world.Destroy(area);
  Step();
  Step();
  EXPECT_EQ(TakeLog(), Log{}) << "destroyed: nothing to hand over";

  // The watcher destroying its own object from its event is safe.
  Object& other = Box("other", {0, 0});
  other.Get<BoxCollider>()->isTrigger = true;
  watch.onEnter.AddListener([&](const EventArgs&) { world.Destroy(prop); });
  // This box overlaps the prop too, yet the log holds one entry: after the first event has
  // destroyed the prop, no second contact is reported.
  Box("third", {0, 0}).Get<BoxCollider>()->isTrigger = true;
  Step();
  EXPECT_EQ(TakeLog(), (Log{"enter:other"}));
}

}  // namespace
}  // namespace eng::touch_test
