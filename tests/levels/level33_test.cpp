// Level 33's zones beyond its screenplay. The wrench is routed by the exact name of the zone it is let go on:
// on the mechanic a fail, on the control box the win. Let go on a zone of any other name it is no choice at
// all: it goes home and the level stays in play. (Switching interaction off after such a drop, as the other
// two drops do, would leave it off for good: no reaction runs to switch it on again.) The level's real
// figures play on a bare gameplay hub with short recipes in place of its sounds.
#include <fmt/format.h>

#include <string>

#include "engine/touch/collider.hpp"
#include "level_world.hpp"

namespace {

// The mechanic's zone on the left, the control box's on the right, and a third zone, named `otherZone`, at
// the top; the wrench at the bottom.
std::string LevelYaml(const std::string& otherZone) {
  return fmt::format(R"(
name: Level33
components:
  - Level33:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Mechanic
      controllCharacter: ~/Box
      moLetDrag: ~/Wrench
      bloodHumanDieArray: [{{bloodCharacter: ~/Blood}}]
      itemCollectEndLevelsConfig: [{{pointSpawn: ~/Wrench, timeDelay: 30}}]  # never within the test
  - ControllInteractiveInGame: {{}}
children:
  - name: Mechanic
    components:
      - SkeletonAnimation: {{skeletonData: levels/33/mechanic.figure.yaml, animationName: Repairs_1, loop: true}}
      - Character: {{}}
  - name: Box
    components:
      - SkeletonAnimation: {{skeletonData: levels/33/box.rig.yaml, animationName: Idle, loop: true}}
      - Character: {{}}
  - name: ObjectDropNhanVat
    position: [-3, 0, 0]
    components: [{{BoxCollider: {{size: [1.5, 1.5]}}}}, {{DropTarget: {{}}}}]
  - name: ObjectDropControll
    position: [3, 0, 0]
    components: [{{BoxCollider: {{size: [1.5, 1.5]}}}}, {{DropTarget: {{}}}}]
  - name: {}
    position: [0, 3, 0]
    components: [{{BoxCollider: {{size: [1.5, 1.5]}}}}, {{DropTarget: {{}}}}]
  - name: Wrench
    position: [0, -3, 0]
    components:
      - BoxCollider: {{size: [0.8, 0.8]}}
      - ObjectDrag: {{speedMoveBack: 40}}
      - Pickable:
          onDragBegin: [{{target: ., call: ObjectDrag.StartDrag}}]
          onDragEnd: [{{target: ., call: ObjectDrag.EndDrag}}]
          onDroppedOn: [{{target: "~", call: Level33.DropMoLet}}]
  - name: Blood
    active: false
    components:
      - SkeletonAnimation: {{skeletonData: fx/splat/ground.rig.yaml, animationName: Splat}}
      - Character: {{}}
)",
                     otherZone);
}

struct Level33Run : kit_test::LevelWorld {
  explicit Level33Run(const std::string& otherZone)
      : LevelWorld({&AudioClipData::hoangHotAudioClip, &AudioClipData::tiengBamNutDieuKhienAudioClip,
                    &AudioClipData::tiengGiaDoNangLenHaXuongAudioClip,
                    &AudioClipData::tiengMayBiTrucTracAudioClip}) {
    Open(LevelYaml(otherZone));
    Step();
  }
  eng::Vec2 WrenchAt() const { return level->Find("Wrench")->Position().xy(); }
  bool WrenchTakesAFinger() const {
    const auto* c = level->Find("Wrench")->Get<eng::BoxCollider>();
    return level->Find("Wrench")->ActiveSelf() && c->Enabled();
  }
};

TEST(Level33, AWrenchLetGoOnAZoneOfAnyOtherNameGoesHomeAndTheLevelStaysInPlay) {
  // Names that only look like the two routed ones are other names too.
  for (const char* zone : {"ObjectDropBench", "objectDropNhanVat", "ObjectDropControl"}) {
    Level33Run run(zone);
    run.Drag({0, -3}, {0, 3});
    run.RunFor(1);
    EXPECT_EQ(run.Figure("Mechanic").animAction, "Repairs_1") << zone << ": he went on working";
    EXPECT_FALSE(run.level->Find("Blood")->ActiveSelf()) << zone;
    EXPECT_NEAR(run.WrenchAt().x, 0, 1e-3) << zone << ": the wrench is back on its chest";
    EXPECT_NEAR(run.WrenchAt().y, -3, 1e-3) << zone;
    ASSERT_TRUE(run.WrenchTakesAFinger()) << zone << ": the wrench can no longer be picked up";

    // ... and the puzzle can still be won.
    run.Drag({0, -3}, {3, 0});
    EXPECT_TRUE(run.RunUntil("Mechanic", "Die", 1)) << zone;
  }
}

TEST(Level33, AfterEachFailTheWrenchIsBackAndCanBeHandedOverAgain) {
  Level33Run run("ObjectDropBench");
  run.Drag({0, -3}, {-3, 0});  // on the mechanic
  ASSERT_EQ(run.Figure("Mechanic").animAction, "Repairs_2");
  run.RunFor(0.2);
  EXPECT_FALSE(run.WrenchTakesAFinger()) << "mid-reaction the wrench is out of reach";
  ASSERT_TRUE(run.RunUntil("Mechanic", "Repairs_1", 5));
  run.Step();
  EXPECT_NEAR(run.WrenchAt().y, -3, 1e-3);
  EXPECT_TRUE(run.WrenchTakesAFinger());

  run.Drag({0, -3}, {3, 0});  // on the control box
  EXPECT_EQ(run.Figure("Box").animAction, "Broken");
  EXPECT_TRUE(run.RunUntil("Mechanic", "Die", 1));
}

}  // namespace
