// Level 25's own logic beyond its screenplay: his whistle is one player, stopped by either ball and started
// again when the football drive is over; a ball dropped in before his waiting has begun gets the same, so the
// bowling ball never sets him whistling on his way down the gorge (the whistle would play on until the level
// is left). The level's real figures play on a bare gameplay hub with short recipes in place of its sounds.
#include "engine/anim/animator.hpp"
#include "engine/anim/animator_controller.hpp"
#include "level_world.hpp"

namespace {

const char* kLevel = R"(
name: Level25
components:
  - Level25:
      controllInteractiveInGame: "~"
      humanCharacter: ~/driver
      cauCharacter: ~/Bridge
      bongDaDrag: ~/football
      pointMoveOut: ~/Turn
      pointMoveBreak: ~/Break
      speedHumanBongDa: 20
      speedHumanBongBowling: 3
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Break, timeDelay: 30}]  # past the end of the test
  - ControllInteractiveInGame: {}
  - Animator: {}
children:
  - name: driver
    position: [-3, 0, 0]
    components:
      - SkeletonAnimation: {skeletonData: levels/25/driver.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
      - TurnOffSlotSkeletonAnimation: {slotsHide: [turnon-Ball, turnon-Bowling]}
  - name: Bridge
    components:
      - SkeletonAnimation: {skeletonData: levels/25/bridge.rig.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: football
    components:
      - BoxCollider: {size: [1, 1]}
      - ObjectDrag: {}
    children:
      - {name: picture}
  - {name: footballBonk, active: false}
  - {name: footballToss, active: false}
  - {name: bowlingFall, active: false}
  - {name: bowlingHit, active: false}
  - {name: bumpHit, active: false}
  - {name: bonkHit, active: false}
  - {name: bowlingLines, active: false}
  - {name: turnDust, active: false}
  - {name: homeDust, active: false}
  - {name: wreckCreak, active: false}
  - {name: hubcap, active: false}
  - {name: hubcapSplash, active: false}
  - {name: Turn, position: [8, 0, 0]}
  - {name: Break, position: [0, 0, 0]}
  - name: Blood
    active: false
    components:
      - SkeletonAnimation: {skeletonData: fx/splat/ground.rig.yaml, animationName: Splat}
      - Character: {}
)";

struct Level25Run : kit_test::LevelWorld {
  Level25Run()
      : LevelWorld({&AudioClipData::laHetRoiXuongDuoiAudioClip},
                   {{&AudioClipData::huytSaoDaiAudioClip, "huytSaoDaiAudioClip"},
                    {&AudioClipData::xeDiChuyenAudioClip, "xeDiChuyenAudioClip"}}) {
    Open(kLevel, [](eng::Object& level) {
      level.Get<eng::Animator>()->SetController(
          eng::LoadAnimatorController(kit_test::kGameAssets / "levels/25/level.anim.yaml"));
    });
  }
};

TEST(Level25, HisWhistleStopsForEitherBallAndComesBackOnlyAfterTheFootballDrive) {
  struct Drop {
    const char* what;
    const char* operation;
    double after;   // seconds after the level became active
    int whistling;  // players of his whistle playing once the drive is long over
  };
  const Drop drops[] = {
      {"the football while he whistles", "CaseFail", 1.0, 1},
      {"the football before he has begun to whistle", "CaseFail", 0.02, 1},
      {"the bowling ball while he whistles", "CaseTrue", 1.0, 0},
      {"the bowling ball before he has begun to whistle", "CaseTrue", 0.02, 0},
  };
  for (const Drop& d : drops) {
    SCOPED_TRACE(d.what);
    Level25Run run;
    run.RunFor(d.after);
    EXPECT_EQ(run.PlayingLoops("huytSaoDaiAudioClip"), d.after > 0.05 ? 1 : 0);

    run.Call(d.operation);
    EXPECT_EQ(run.PlayingLoops("huytSaoDaiAudioClip"), 0) << "a ball stops the whistle at once";
    run.RunFor(6);
    EXPECT_EQ(run.PlayingLoops("huytSaoDaiAudioClip"), d.whistling);
    EXPECT_EQ(run.PlayingLoops("xeDiChuyenAudioClip"), 0) << "the engine falls silent when the drive ends";
  }
}

}  // namespace
