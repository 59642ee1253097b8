/*
 * Lifts draggable props, releases them in different ways and checks where they come to rest, how
 * they are sorted and whether they can be picked again. Most tests place a prop under `holder`,
 * move it away, call one of its return methods and then step the world, because glides and delays
 * advance only with frames. Sort order, the collider's enabled state and a callback counter tell a
 * prop still on its way from one that has settled. The later tests add a path that has to wait for
 * the drag, and a level template driven by simulated touches.
 */
#include "kit/object_drag.hpp"

#include "engine/draw/sprite_renderer.hpp"
#include "engine/touch/drop_target.hpp"
#include "engine/touch/pickable.hpp"
#include "engine/tween/path_tween.hpp"
#include "kit/object_drop_handle.hpp"
#include "kit/object_move_to_path.hpp"
#include "kit_fixture.hpp"

namespace kit_test {
namespace {

// Compares local x and y within a thousandth, which suits positions sampled in mid-glide after
// many 1/60 s steps; z is not looked at. Tests that need an exact landing compare the whole vector
// instead.
void ExpectAt(const eng::Object& o, eng::Vec2 at, const char* what) {
  EXPECT_NEAR(o.LocalPosition().x, at.x, 1e-3) << what;
  EXPECT_NEAR(o.LocalPosition().y, at.y, 1e-3) << what;
}

struct DragFixture : KitFixture {
  eng::Object& holder = world.CreateObject("holder");
  // A prop under `holder` at a local place, drawn at order 3, with its own collider.
  template <class T = ObjectDrag>
  T& Prop(eng::Vec2 at, float rotation = 0) {
    eng::Object& o = world.CreateObject("bottle", &holder);
    // The object stays inactive until its place, rotation, collider and sprite are set, so the
    // prop is switched on with its resting state complete. Returns without an earlier drag go back
    // to that state.
    o.SetActive(false);
    o.SetLocalPosition({at, 0});
    o.SetLocalRotation(rotation);
    o.Add<eng::BoxCollider>();
    o.Add<eng::SpriteRenderer>().orderInLayer = 3;
    T& drag = o.Add<T>();
    o.SetActive(true);
    return drag;
  }
  // Picks the prop up and carries it by `offset` in the world, as the finger would.
  void Carry(ObjectDrag& prop, eng::Vec2 offset) {
    // StartDrag has to come before the move, while the prop is still at the place it should return
    // to. The offset is added to the world position, so it does not depend on where `holder`
    // stands.
    prop.StartDrag();
    eng::Object& o = prop.GetObject();
    o.SetPosition(o.Position() + eng::Vec3{offset, 0});
  }
  // Neither `renderer` nor `collider2D` is assigned by these tests; the prop picks up the
  // components on its own object.
  static int Order(const ObjectDrag& p) { return p.renderer->orderInLayer; }
  static bool ColliderOn(const ObjectDrag& p) { return p.collider2D->Enabled(); }
};

TEST_F(DragFixture, AReleasedPropGlidesBackLinearlyAboveTheSceneAndSettlesOnArrival) {
  holder.SetPosition({1, 1, 0});
  ObjectDrag& bottle = Prop({2, -1}, 30);
  int arrived = 0;
  bottle.callbackMoveBacked = [&] { ++arrived; };
  Carry(bottle, {0, 5});
  // Turned while held, so that the 30 degrees expected at the end must have been restored by the
  // return.
  bottle.GetObject().SetLocalRotation(0);
  bottle.EndDrag();

  RunFor(0.5);
  // Worked in the holder's space: the prop starts at (2, -1) and is lifted 5 to (2, 4). Half of a
  // linear glide covers 2.5, which leaves y at 1.5.
  ExpectAt(bottle.GetObject(), {2, 1.5f}, "half-way after half the second");
  EXPECT_EQ(Order(bottle), ObjectDrag::kSortDragging);
  EXPECT_FALSE(ColliderOn(bottle)) << "cannot be picked again while gliding";
  EXPECT_EQ(arrived, 0);

  RunFor(0.55);
  // 1.05 s have now passed, just over the one-second glide. The comparison is exact, so the prop
  // must land on its start and not merely near it.
  EXPECT_EQ(bottle.GetObject().LocalPosition(), (eng::Vec3{2, -1, 0}));
  EXPECT_FLOAT_EQ(bottle.GetObject().LocalRotation(), 30);
  EXPECT_TRUE(ColliderOn(bottle));
  EXPECT_EQ(Order(bottle), 3);
  EXPECT_EQ(arrived, 1);
  // More frames after arrival show that the callback does not fire a second time.
  RunFor(0.5);
  EXPECT_EQ(arrived, 1);
}

TEST_F(DragFixture, APropWithADelayStaysWhereItWasLetGoThenGlidesTheSameWay) {
  ObjectDrag& bottle = Prop({0, 0});
  bottle.delayMoveBack = 0.4f;
  int arrived = 0;
  bottle.callbackMoveBacked = [&] { ++arrived; };
  Carry(bottle, {4, 0});
  bottle.EndDrag();

  // 21 frames, or 0.35 s, which is still inside the 0.4 s delay.
  RunFor(0.35);
  ExpectAt(bottle.GetObject(), {4, 0}, "still where it was let go during the delay");
  EXPECT_FALSE(ColliderOn(bottle)) << "cannot be picked again before it is home";
  RunFor(0.45);
  ExpectAt(bottle.GetObject(), {2, 0}, "half-way half a second after setting off");
  RunFor(0.5);
  ExpectAt(bottle.GetObject(), {0, 0}, "home");
  EXPECT_TRUE(ColliderOn(bottle));
  EXPECT_EQ(arrived, 1);
}

TEST_F(DragFixture, APropToldToStayIgnoresEveryReturn) {
  struct Case {
    const char* name;
    std::function<void(ObjectDrag&, int&)> ret;
  };
  // Only EndDragEvent takes a callback, so it is the one case that could raise `calls`; the others
  // ignore the counter.
  const Case cases[] = {
      {"EndDrag", [](ObjectDrag& p, int&) { p.EndDrag(); }},
      {"EndDragEvent", [](ObjectDrag& p, int& calls) { p.EndDragEvent([&calls] { ++calls; }); }},
      {"EndDragInstant", [](ObjectDrag& p, int&) { p.EndDragInstant(); }},
      {"EndDragInstantWithPosStart",
       [](ObjectDrag& p, int&) {
         // (9, 9) is neither the start nor the place of release, so a return that got through
         // would be visible.
         p.EndDragInstantWithPosStart({9, 9});
       }},
  };
  for (const Case& c : cases) {
    // Each case gets a new prop because `isDontMoveBack` stays set after the ignored return.
    ObjectDrag& bottle = Prop({0, 0});
    Carry(bottle, {3, 0});
    bottle.DontMoveBack();
    int calls = 0;
    c.ret(bottle, calls);
    // Longer than a full glide, so a return that had started would have finished by now.
    RunFor(1.5);
    ExpectAt(bottle.GetObject(), {3, 0}, c.name);
    EXPECT_EQ(Order(bottle), ObjectDrag::kSortDragging) << c.name;
    EXPECT_FALSE(ColliderOn(bottle)) << c.name;
    EXPECT_EQ(calls, 0) << c.name;
    EXPECT_TRUE(bottle.isDontMoveBack) << c.name;
    world.Destroy(bottle.GetObject());
  }
}

TEST_F(DragFixture, APropNeverDraggedIsPutBackWhereItWasPlaced) {
  ObjectDrag& bottle = Prop({1.5f, 2}, 20);
  // Moved directly, without StartDrag, so the only place the prop can go back to is the one it had
  // when switched on.
  bottle.GetObject().SetLocalPosition({4, 4, 0});
  bottle.GetObject().SetLocalRotation(0);
  bottle.EndDragInstant();
  EXPECT_EQ(bottle.GetObject().LocalPosition(), (eng::Vec3{1.5f, 2, 0})) << "not the holder's origin";
  EXPECT_FLOAT_EQ(bottle.GetObject().LocalRotation(), 20);
  EXPECT_EQ(bottle.GetObject().Parent(), &holder);
}

TEST_F(DragFixture, AnInstantReturnDuringAGlideEndsTheGlide) {
  ObjectDrag& bottle = Prop({0, 0});
  int arrived = 0;
  bottle.callbackMoveBacked = [&] { ++arrived; };
  Carry(bottle, {5, 0});
  bottle.EndDrag();
  // Still in mid-glide: after 0.4 s of the second the prop has 3 of its 5 units left to go.
  RunFor(0.4);
  bottle.EndDragInstantWithPosStart({0, 3});
  RunFor(1.5);
  EXPECT_EQ(bottle.GetObject().LocalPosition(), (eng::Vec3{0, 3, 0}))
      << "the glide does not carry it off again";
  // An interrupted glide does not report arrival, and neither does the instant return that
  // replaced it.
  EXPECT_EQ(arrived, 0);
  EXPECT_TRUE(ColliderOn(bottle));
  EXPECT_EQ(Order(bottle), 3);
}

TEST_F(DragFixture, AStoredStartIsWhereLaterReturnsGo) {
  ObjectDrag& bottle = Prop({0, 0});
  // This call does two things: it puts the prop at (1, 1) at once and makes that its start, which
  // the later EndDrag then uses.
  bottle.EndDragInstantWithPosStart({1, 1});
  EXPECT_EQ(bottle.GetObject().LocalPosition(), (eng::Vec3{1, 1, 0}));
  bottle.GetObject().SetLocalPosition({4, 1, 0});
  bottle.EndDrag();
  RunFor(1);
  EXPECT_EQ(bottle.GetObject().LocalPosition(), (eng::Vec3{1, 1, 0}));
}

TEST_F(DragFixture, APropTakenOutOfItsHolderGoesBackIntoItWithoutAJump) {
  eng::Object& level = world.CreateObject("Level1");
  // The level must be current before the drag starts, since that is where the prop is re-parented.
  UseLevel(level);
  holder.SetPosition({2, 3, 0});
  holder.SetLocalScale({2, 2, 1});
  ObjectDrag& bottle = Prop({1, 0});
  // With the holder at (2, 3) and scaled by 2, local (1, 0) is world (4, 3). Keeping the local
  // values under the unscaled level would make the prop jump to (1, 0).
  const eng::Vec3 before = bottle.GetObject().Position();
  bottle.StartDragAndChangeParentLevelCurrent();
  EXPECT_EQ(bottle.GetObject().Parent(), &level);
  EXPECT_EQ(bottle.GetObject().Position(), before);
  bottle.GetObject().SetPosition({0, 0, 0});
  bottle.EndDrag();
  // The prop is back under its holder as soon as it is released, so the glide runs in the holder's
  // space.
  EXPECT_EQ(bottle.GetObject().Parent(), &holder);
  RunFor(2);
  EXPECT_EQ(bottle.GetObject().Position(), before);
}

TEST_F(DragFixture, APropSentByCodeTurnsItsNoseToTheTargetAndNeverHangsUpsideDown) {
  struct Case {
    eng::Vec2 target;
    float degrees;
    eng::Vec3 scale;
  };
  // Facing left is a turn of 180 degrees, which would leave the fish on its back, so its y scale
  // is flipped to -1. Straight up, at 90 degrees, is not flipped yet.
  const Case cases[] = {{{-4, 0}, 180, {1, -1, 1}}, {{0, 4}, 90, {1, 1, 1}}, {{3, 3}, 45, {1, 1, 1}}};
  for (const Case& c : cases) {
    ObjectDrag& fish = Prop({0, 0});
    bool arrived = false;
    fish.MoveToTargetWorld(c.target, 8, [&] { arrived = true; });
    // Checked before any frame has run: the turn is immediate and only the travel takes time.
    EXPECT_NEAR(fish.GetObject().Rotation(), c.degrees, 1e-3);
    EXPECT_EQ(fish.GetObject().LocalScale(), c.scale);
    RunFor(1);
    EXPECT_TRUE(arrived);
    // The target is a world point, but `holder` is unmoved and unscaled here, so the local
    // position matches it.
    ExpectAt(fish.GetObject(), c.target, "arrived");
    EXPECT_TRUE(ColliderOn(fish)) << "sending leaves the collider alone";
    fish.EndDragInstant();
    EXPECT_EQ(fish.GetObject().LocalPosition(), (eng::Vec3{0, 0, 0})) << "returns to where it was sent from";
    world.Destroy(fish.GetObject());
  }
}

TEST_F(DragFixture, AWalkerPutDownGlidesBackToWhereItWasPickedThenWalksOn) {
  for (bool instant : {false, true}) {
    eng::Object& o = world.CreateObject("robot", &holder);
    o.SetActive(false);
    o.Add<eng::BoxCollider>();
    auto& path = o.Add<eng::PathTween>();
    path.waypoints = {{8, 0, 0}};
    path.duration = 1;
    // With this set, `duration` acts as a speed: 1 means one unit a second, so the eight-unit path
    // is far from finished during the test.
    path.speedBased = true;
    auto& robot = o.Add<ObjectMoveToPath>();
    std::vector<std::string> log;
    robot.callbackPauseMoveToPath.AddListener([&](const eng::EventArgs&) { log.push_back("pause"); });
    robot.callbackResumeMoveToPath.AddListener([&](const eng::EventArgs&) { log.push_back("resume"); });
    o.SetActive(true);
    RunFor(1);
    // Measured instead of assumed to be 1, because the walk only gets there to within a few
    // frames.
    const float picked = o.LocalPosition().x;
    EXPECT_NEAR(picked, 1, 0.05);

    robot.PauseMoveToPathAndStartDrag();
    o.SetLocalPosition({picked, 3, 0});
    instant ? robot.ResumeMoveToPathInstant() : robot.ResumeMoveToPath();
    if (!instant) {
      // Resume has been asked for but not announced; the event waits until the glide lands.
      EXPECT_TRUE(log.size() == 1);
      RunFor(0.3);
      EXPECT_NEAR(o.LocalPosition().x, picked, 1e-3) << "the path waits while it glides";
      RunFor(0.35);
    }
    EXPECT_NEAR(o.LocalPosition().y, 0, 1e-3) << (instant ? "instant" : "glide");
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume"})) << (instant ? "instant" : "glide");
    // Read again after landing, since the path may already have walked for a few frames since it
    // resumed.
    const float resumed = o.LocalPosition().x;
    RunFor(1);
    EXPECT_NEAR(o.LocalPosition().x, resumed + 1, 0.05) << "walks on from where it was picked";
    world.Destroy(o);
  }
}

// The props as a level template wires them: the touch package picks and drops, the kit lifts, snaps or
// returns.
TEST_F(DragFixture, ThroughTheFingerAPropSnapsOntoADropPointOrGlidesHome) {
  Build(R"(
name: Level
children:
  - name: bottle
    position: [-3, 0]
    components:
      - BoxCollider: {size: [1, 1]}
      - SpriteRenderer: {order: 4}
      - ObjectDrag: {speedMoveBack: 10}
      - Pickable:
          onDragBegin: [{target: ., call: ObjectDrag.StartDrag}]
          onDragEnd: [{target: ., call: ObjectDrag.EndDrag}]
  - name: table
    position: [3, 0]
    components:
      - BoxCollider: {size: [2, 2]}
      - DropTarget: {onDropped: [{target: ., call: ObjectDropHandle.Drop}]}
      - ObjectDropHandle: {pointDrop: ./spot}
    children:
      - {name: spot, position: [0.5, 0.75]}
)");
  eng::Object& bottle = *world.FindObject("Level/bottle");
  auto& drag = *bottle.Get<ObjectDrag>();

  Drag({-3, 0}, {0, 3});
  // Drag runs one more frame after the finger lifts, so the glide may have begun; only being away
  // from home is checked.
  EXPECT_NE(bottle.Position(), (eng::Vec3{-3, 0, 0})) << "carried off by the finger";
  EXPECT_EQ(drag.renderer->orderInLayer, ObjectDrag::kSortDragging);
  RunFor(1);
  EXPECT_EQ(bottle.Position(), (eng::Vec3{-3, 0, 0})) << "dropped on nothing: home again";
  EXPECT_EQ(drag.renderer->orderInLayer, 4);

  // The release point lies inside the table's 2 by 2 collider around (3, 0), and `spot` adds (0.5,
  // 0.75) to the table's position, giving (3.5, 0.75).
  Drag({-3, 0}, {3.2f, -0.3f});
  // Waiting a second also shows that no glide home pulls the bottle off the spot.
  RunFor(1);
  EXPECT_EQ(bottle.Position(), (eng::Vec3{3.5f, 0.75f, 0}))
      << "on the table's spot, not where the finger was";
  EXPECT_FLOAT_EQ(bottle.LocalRotation(), 0);
  EXPECT_EQ(drag.renderer->orderInLayer, 4) << "sorted back among the scene";
  // Unlike a return home, a drop leaves the collider off, so the finger cannot pick the bottle up
  // again.
  EXPECT_FALSE(drag.collider2D->Enabled()) << "stays put until the level allows it again";
}

}  // namespace
}  // namespace kit_test
