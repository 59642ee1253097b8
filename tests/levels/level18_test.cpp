// Level 18's own logic beyond its screenplay: a bar laid on the coping waits for the end of the run in
// progress, and a girder laid while he rides home after his grind on the rod sends him into the crash at the
// end of that ride, without a new run in between (the coping, open since the grind, never closes). The
// level's real figures play on a bare gameplay hub with short recipes in place of its sounds.
#include "level_world.hpp"

namespace {

const char* kLevel = R"(
name: Level18
components:
  - Level18:
      controllInteractiveInGame: "~"
      gameplayCharacter: ~/Skater
      girlCharacter: ~/Girl
      thanhSatNhoDrag: ~/Rod
      timeWaitGirlDie: 1.45
      timeNext: 1.4
      timeWaitGirlHappy: 1.2
      boxDrop: ~/Coping
      satNhoTemp: ~/RodOnCoping
      satToTemp: ~/GirderOnCoping
      bloodHumanDieArray: [{bloodCharacter: ~/Blood}, {bloodCharacter: ~/Blood}]
      itemCollectEndLevelsConfig: [{pointSpawn: ~/Girl, timeDelay: 30}, {pointSpawn: ~/Girl, timeDelay: 30}]
  - ControllInteractiveInGame: {}
children:
  - name: Skater
    components:
      - SkeletonAnimation: {skeletonData: levels/18/skater.figure.yaml, animationName: Idle}
      - Character: {}
  - name: Girl
    components:
      - SkeletonAnimation: {skeletonData: levels/18/girl.figure.yaml, animationName: Idle, loop: true}
      - Character: {}
  - name: Rod
    components:
      - BoxCollider: {size: [1, 1]}
      - ObjectDrag: {}
  - name: Coping
    components:
      - BoxCollider: {size: [2, 2]}
      - DropTarget: {}
  - {name: RodOnCoping, active: false}
  - {name: GirderOnCoping, active: false}
  - name: Blood
    active: false
    components:
      - SkeletonAnimation: {skeletonData: fx/splat/ground.rig.yaml, animationName: Splat}
      - Character: {}
)";

struct Level18Run : kit_test::LevelWorld {
  Level18Run()
      : LevelWorld({&AudioClipData::coVuKhiBayQuaAudioClip, &AudioClipData::laHetKhiVapNgaAudioClip},
                   {{&AudioClipData::truotVanAudioClip, "truotVanAudioClip"},
                    {&AudioClipData::huytSaoVanTruotAudioClip, "huytSaoVanTruotAudioClip"}}) {
    Open(kLevel);
  }
  Character& Skater() { return Figure("Skater"); }
  bool Cheering() { return Figure("Girl").animAction.rfind("Happy_", 0) == 0; }
  bool CopingOpen() { return level->Find("Coping")->ActiveSelf(); }
};

TEST(Level18, AGirderLaidWhileHeRidesHomeFromTheRodCrashesHimAtTheEndOfThatRide) {
  Level18Run run;
  ASSERT_TRUE(run.RunUntil([&] { return run.Cheering(); }));
  run.Call("CaseFail");
  EXPECT_EQ(run.Skater().animAction, "Idle") << "the rod waits for the end of the run in progress";
  ASSERT_TRUE(run.RunUntil([&] { return run.Skater().animAction == "Idle_G1"; }));
  // The grind, her cheer, and then he rides home from 1.3 s into his run, the rod back on its pallet.
  ASSERT_TRUE(run.RunUntil([&] { return run.Skater().animAction == "Idle"; }));
  EXPECT_FALSE(run.level->Find("RodOnCoping")->ActiveSelf());
  run.Call("CaseTrue");
  bool closed = false;
  ASSERT_TRUE(run.RunUntil([&] {
    closed |= !run.CopingOpen();
    return run.Skater().animAction == "Idle_G2";
  }));
  EXPECT_FALSE(closed) << "no new run started between his ride home and the crash";
  EXPECT_TRUE(run.level->Find("GirderOnCoping")->ActiveSelf());
}

}  // namespace
