// Level 44's own logic beyond its screenplay, played with the finger: the pin put on the floor changes
// nothing until the kneading under way is over, and then he never tosses again; neither zone takes a drop
// while he tosses; the flour put on the floor costs nothing; and the rolling is heard from half a second into
// his rolling until its first pass ends, then let go, so that the next time rolls afresh. The level's real
// figure plays on a bare gameplay hub with short recipes in place of its sounds.
#include "level_world.hpp"

namespace {

// Two seconds of kneading; the man's zone at (2, 2), the floor's at (2, -3); the pin waits at (-3, -3) and
// the flour at (-3, 3).
constexpr const char* kLevelYaml = R"(
name: Level44
components:
  - Level44:
      controllInteractiveInGame: "~"
      humanCharacter: ~/Baker
      lanBotDrag: ~/Pin
      tuiBotDrag: ~/Flour
      lanBotDuoiDatObject: ~/PinOnFloor
      timeNextAction: 2
      colliderDropHuman: ~/ObjectDropHuman
      colliderDropNenDat: ~/ObjectDropNenDat
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Baker, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Baker
    components:
      - SkeletonAnimation: {skeletonData: levels/44/baker.figure.yaml, animationName: Nan_Bot, loop: true}
      - Character: {}
  - {name: PinOnFloor, active: false}
  - name: ObjectDropHuman
    position: [2, 2, 0]
    components: [{BoxCollider: {size: [2, 2], isTrigger: true}}, {DropTarget: {}}]
  - name: ObjectDropNenDat
    position: [2, -3, 0]
    components: [{BoxCollider: {size: [2, 2], isTrigger: true}}, {DropTarget: {}}]
  - name: Pin
    position: [-3, -3, 0]
    components:
      - BoxCollider: {size: [1, 1]}
      - ObjectDrag: {speedMoveBack: 40}
      - Pickable:
          onDragBegin: [{target: ., call: ObjectDrag.StartDrag}]
          onDragEnd: [{target: ., call: ObjectDrag.EndDrag}]
          onDroppedOn: [{target: ., call: ObjectDrag.SetInActive}, {target: "~", call: Level44.DropByLanBot}]
  - name: Flour
    position: [-3, 3, 0]
    components:
      - BoxCollider: {size: [1, 1]}
      - ObjectDrag: {speedMoveBack: 40}
      - Pickable:
          onDragBegin: [{target: ., call: ObjectDrag.StartDrag}]
          onDragEnd: [{target: ., call: ObjectDrag.EndDrag}]
          onDroppedOn: [{target: ., call: ObjectDrag.SetInActive}, {target: "~", call: Level44.CaseFailRacBot}]
)";

constexpr eng::Vec2 kPin{-3, -3}, kFlour{-3, 3}, kOnHim{2, 2}, kOnFloor{2, -3};

struct Level44Run : kit_test::LevelWorld {
  Level44Run()
      : LevelWorld({&AudioClipData::tungBotAudioClip, &AudioClipData::racBotAudioClip,
                    &AudioClipData::laHetHoangHotAudioClip, &AudioClipData::nhanVatChetTuTuThieuOXiAudioClip,
                    &AudioClipData::nhanVatChamDatAudioClip},
                   {{&AudioClipData::lanBotAudioClip, "rolling"}}) {
    Open(kLevelYaml);
    Step();
  }
  const std::string& Act() { return Figure("Baker").animAction; }
  bool Shown(const char* name) const { return level->Find(name)->ActiveSelf(); }
  eng::Vec2 At(const char* name) const { return level->Find(name)->LocalPosition().xy(); }
  bool Takes(const char* zone) const { return level->Find(zone)->Get<eng::Collider>()->Enabled(); }
};

TEST(Level44, ThePinOnTheFloorWaitsForTheKneadingUnderWayAndThenHeTreadsOnIt) {
  Level44Run run;
  run.RunFor(0.5);
  ASSERT_EQ(run.Act(), "Nan_Bot");
  run.Drag(kPin, kOnFloor);
  EXPECT_TRUE(run.Shown("PinOnFloor")) << "the pin lies on the floor at once";
  EXPECT_FALSE(run.Shown("Pin")) << "the dragged pin stayed in sight beside the one on the floor";
  EXPECT_FALSE(run.Takes("ObjectDropHuman")) << "interaction stayed on while he waits to fall";

  // He kneads on to the end of the two seconds (begun just after the level opened), not a moment less.
  run.RunFor(1.2);
  EXPECT_EQ(run.Act(), "Nan_Bot") << "he fell before the kneading was over";
  ASSERT_TRUE(run.RunUntil("Baker", "Die", 0.6)) << "he never stepped back onto the pin";
  EXPECT_FALSE(run.Shown("PinOnFloor")) << "his own pin takes over from the picture as he treads on it";
  EXPECT_FALSE(run.RunUntil("Baker", "Tung_Bot", 6)) << "he got up to toss again";
}

TEST(Level44, NeitherZoneTakesADropWhileHeTossesAndTheFlourOnTheFloorCostsNothing) {
  Level44Run run;
  ASSERT_TRUE(run.RunUntil("Baker", "Tung_Bot", 3));
  EXPECT_FALSE(run.Takes("ObjectDropHuman"));
  EXPECT_FALSE(run.Takes("ObjectDropNenDat"));
  run.Drag(kPin, kOnHim);
  run.RunFor(0.5);
  EXPECT_EQ(run.Act(), "Tung_Bot") << "a drop was taken mid-toss";
  EXPECT_NEAR(run.At("Pin").x, kPin.x, 1e-3) << "the pin did not go back to the shelf";

  ASSERT_TRUE(run.RunUntil("Baker", "Nan_Bot", 3));
  EXPECT_TRUE(run.Takes("ObjectDropHuman"));
  EXPECT_TRUE(run.Takes("ObjectDropNenDat"));

  // The flour on the floor glides back and the kneading runs on to its own end: nothing started afresh.
  run.RunFor(0.6);
  run.Drag(kFlour, kOnFloor);
  EXPECT_TRUE(run.Shown("Flour"));
  run.RunFor(0.5);
  EXPECT_NEAR(run.At("Flour").y, kFlour.y, 1e-3) << "the flour did not go back to the shelf";
  EXPECT_EQ(run.Act(), "Nan_Bot");
  EXPECT_TRUE(run.RunUntil("Baker", "Tung_Bot", 1.2))
      << "the kneading was restarted by the flour on the floor";
}

TEST(Level44, TheRollingIsHeardFromHalfASecondInUntilItsFirstPassEnds) {
  Level44Run run;
  run.RunFor(0.5);
  for (int handing = 1; handing <= 2; ++handing) {
    SCOPED_TRACE(handing);
    run.Drag(kPin, kOnHim);
    ASSERT_EQ(run.Act(), "Lan_Bot");
    run.RunFor(0.35);
    EXPECT_EQ(run.PlayingLoops("rolling"), 0) << "the rolling came before the pin met the dough";
    run.RunFor(0.3);
    EXPECT_EQ(run.PlayingLoops("rolling"), 1);

    ASSERT_TRUE(run.RunUntil("Baker", "Nan_Bot", 3.5));
    EXPECT_EQ(run.PlayingLoops("rolling"), 0) << "the rolling went on after he put the pin down";
    EXPECT_TRUE(run.Shown("Pin")) << "the pin is back on the shelf";
    run.RunFor(0.3);
  }
}

}  // namespace
