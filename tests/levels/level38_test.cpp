// Level 38's own logic beyond its screenplay: a book handed to the wizard speaks only at his next book
// spell, the last one handed before that spell starts is the one that speaks, and a book handed while he
// conjures his double is read twice before the double comes again.
#include "kit/object_drag.hpp"
#include "level_world.hpp"

namespace {

const char* kLevel = R"(
name: Level38
components:
  - Level38:
      controllInteractiveInGame: "~"
      bookAObject: ~/HandA
      bookEObject: ~/HandE
      bookFObject: ~/HandF
      bookADrag: ~/BookA
      bookEDrag: ~/BookE
      bookFDrag: ~/BookF
      humanCharacter: ~/Wizard
      humanCloneCharacter: ~/Double
      bookACharacter: ~/A
      bookECharacter: ~/E
      bookFCharacter: ~/F
      magicFX: ~/Magic
      smokeFX: ~/Puff
      pointSpawnMagicFX: ~/From
      pointTargetMagicFX: ~/To
      speedMagicFX: 40
      timeDelayNextAction: 0.5
      pointFMoveToHuman: ~/Bite
      speedFMove: 20
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Wizard}]
  - ControllInteractiveInGame: {}
children:
  - name: Wizard
    components:
      - SkeletonAnimation: {skeletonData: levels/38/wizard.figure.yaml, animationName: Idle_CamSach, loop: true}
      - Character: {}
  - name: Double
    active: false
    components:
      - SkeletonAnimation: {skeletonData: levels/38/summon.rig.yaml, animationName: Double, loop: true}
      - Character: {}
  - name: A
    active: false
    components:
      - SkeletonAnimation: {skeletonData: levels/38/letter-a.rig.yaml, animationName: Siuu, loop: true}
      - Character: {}
  - name: E
    active: false
    components:
      - SkeletonAnimation: {skeletonData: levels/38/letter-e.rig.yaml, animationName: Laugh, loop: true}
      - Character: {}
  - name: F
    active: false
    components:
      - SkeletonAnimation: {skeletonData: levels/38/letter-f.rig.yaml, animationName: Idle, loop: true}
      - Character: {}
  - {name: HandA, active: false}
  - {name: HandE}
  - {name: HandF, active: false}
  - name: BookA
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
  - name: BookE
    active: false
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
  - name: BookF
    components: [{BoxCollider: {size: [1, 1]}}, {ObjectDrag: {}}]
  - name: Magic
    components: [{ParticleSystem: {playOnAwake: false, looping: true, rate: 10}}]
  - name: Puff
    components: [{ParticleSystem: {playOnAwake: false, bursts: [{count: 3}]}}]
  - {name: From, position: [1, 0]}
  - {name: To, position: [-2, 0]}
  - {name: Bite, position: [0.5, 0]}
  - name: Blood
    active: false
    components:
      - SkeletonAnimation: {skeletonData: fx/splat/ground.rig.yaml, animationName: Splat, loop: false}
      - Character: {}
)";

struct Level38Run : kit_test::LevelWorld {
  Level38Run()
      : LevelWorld({&AudioClipData::vungGayPhepVaBienHinhAudioClip, &AudioClipData::chuECuoiAudioClip,
                    &AudioClipData::chuASiuuAudioClip, &AudioClipData::chuFCanAudioClip}) {
    Open(kLevel);
  }
  // What stands in the magic circle: a letter, "double", or nothing.
  std::string InCircle() {
    for (const char* name : {"A", "E", "F", "Double"})
      if (level->Find(name)->ActiveSelf()) return name;
    return "";
  }
  // Runs on, noting each spell he starts and what stands in the circle once it has landed.
  std::vector<std::string> Spells(int count) {
    std::vector<std::string> seen;
    bool casting = false;
    RunUntil(
        [&] {
          const bool nowCasting = Figure("Wizard").animAction == "PhuPhep";
          if (casting && !nowCasting) seen.push_back(InCircle());
          casting = nowCasting;
          return int(seen.size()) == count;
        },
        30);
    return seen;
  }
  bool Shown(const char* name) { return level->Find(name)->ActiveSelf(); }
};

TEST(Level38, ABookHandedSpeaksAtHisNextBookSpellAndIsReadTwiceWhenHandedDuringTheDouble) {
  Level38Run run;
  EXPECT_EQ(run.Spells(2), (std::vector<std::string>{"E", "Double"})) << "his own cycle: the E, then the double";

  // Both handed while he holds his book after the double: the last one is in his hand as the spell starts.
  run.Call("DropBookA");
  EXPECT_TRUE(run.Shown("HandA"));
  EXPECT_FALSE(run.Shown("BookA")) << "the book in his hand is off the shelf";
  EXPECT_EQ(run.InCircle(), "Double") << "nothing changes before his next spell";
  run.Call("DropBookE");
  EXPECT_TRUE(run.Shown("HandE"));
  EXPECT_FALSE(run.Shown("HandA"));
  EXPECT_TRUE(run.Shown("BookA")) << "the A is back on the shelf";
  EXPECT_EQ(run.Spells(3), (std::vector<std::string>{"E", "E", "Double"}))
      << "the book spell comes twice before the double";

  // Handed during a book spell, it speaks at the very next spell, in place of the double.
  ASSERT_TRUE(run.RunUntil("Wizard", "PhuPhep", 10));
  run.Call("DropBookA");
  EXPECT_EQ(run.Spells(3), (std::vector<std::string>{"E", "A", "Double"}));
}

TEST(Level38, TheFBitesOnlyOnceItsSpellHasLanded) {
  Level38Run run;
  ASSERT_TRUE(run.RunUntil("Wizard", "PhuPhep", 10));
  run.Call("DropBookF");
  EXPECT_TRUE(run.level->Get<LevelBase>()->isWined);
  EXPECT_EQ(run.Spells(1), (std::vector<std::string>{"E"})) << "the spell under way was started with the E";
  ASSERT_TRUE(run.RunUntil([&] { return run.Shown("F"); }, 10)) << "the next spell brings the F";
  EXPECT_EQ(run.Figure("Wizard").animAction, "PhuPhep") << "it lands as he finishes his spell";
  ASSERT_TRUE(run.RunUntil("Wizard", "Scare", 3)) << "then it goes for him";
  EXPECT_EQ(run.Figure("F").animAction, "Run");
  ASSERT_TRUE(run.RunUntil("Wizard", "Die_Loop", 10));
  EXPECT_TRUE(run.RunUntil([&] { return run.Shown("Blood"); }, 1));
  EXPECT_FALSE(run.Shown("HandF")) << "his books fall from his hand as he is bitten";
}

}  // namespace
